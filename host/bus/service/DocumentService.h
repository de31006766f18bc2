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
  bool Saved(std::uint64_t document);
  bool InPlace(std::uint64_t document);
  void Save(std::uint64_t document);
  void SaveAs(std::uint64_t document, const std::string& path);
  void Close(std::uint64_t document);
};

}  // namespace dvn::bus
