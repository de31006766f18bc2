/*
 * Declares the calls on one document, which each take its registry id as their first argument.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class DocumentService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  int Type(std::uint64_t document);
  std::string Name(std::uint64_t document);
  std::string FullName(std::uint64_t document);
  bool ReadOnly(std::uint64_t document);
  bool InPlace(std::uint64_t document);
  void Save(std::uint64_t document);
  void SaveAs(std::uint64_t document, const std::string& path);
  bool Saved(std::uint64_t document);
  void Close(std::uint64_t document);
  void CloseDiscarding(std::uint64_t document);
  void Undo(std::uint64_t document);
  void Redo(std::uint64_t document);
  std::string UndoName(std::uint64_t document);
  std::string RedoName(std::uint64_t document);
  // Begins and ends are counted for each document and peer: after two begins and one end, one
  // scope is still open and is ended when the peer's session is destroyed.
  void BeginUndoScope(std::uint64_t document);
  void EndUndoScope(std::uint64_t document, const std::string& name);
};

}  // namespace dvn::bus
