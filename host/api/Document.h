#pragma once

#include <cstdint>
#include <string>

#include "Constants.h"
#include "Handles.h"

namespace dvn::api {

class Document {
 public:
  virtual ~Document() = default;
  virtual std::uint64_t Key() = 0;  // equal for two handles of one document
  virtual DocumentType Type() = 0;
  virtual std::string Name() = 0;
  virtual std::string FullName() = 0;  // the file's absolute path; empty when untitled
  virtual bool ReadOnly() = 0;
  // False once the document has changed since it was made, opened or last saved.
  virtual bool Saved() = 0;
  virtual bool InPlace() = 0;
  virtual PagesPtr Pages() = 0;
  virtual StylesPtr Styles() = 0;
  virtual MastersPtr Masters() = 0;
  virtual void Save() = 0;  // throws ReadOnly, Io; an untitled document needs SaveAs
  virtual void SaveAs(const std::string& path) = 0;
  // Throws Failed when the document has unsaved changes; CloseDiscarding closes it anyway.
  virtual void Close() = 0;
  virtual void CloseDiscarding() = 0;

  // Undo: every change is one step, or part of the open undo scope's step. Undo and Redo throw
  // BadArgument when there is nothing to undo or redo; they end open scopes first.
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual std::string UndoName() = 0;  // the step Undo would undo; empty when none
  virtual std::string RedoName() = 0;
  // Changes until the matching EndUndoScope make one step named `name`; scopes nest.
  virtual void BeginUndoScope() = 0;
  virtual void EndUndoScope(const std::string& name) = 0;  // throws BadArgument when none is open
};

}  // namespace dvn::api
