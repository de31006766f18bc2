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
  virtual void Close() = 0;
};

}  // namespace dvn::api
