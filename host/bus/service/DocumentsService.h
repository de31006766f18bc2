/*
 * Declares the calls that count, find, add and open documents; a document comes back as a registry
 * id, not as an object.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class DocumentsService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  int Count();
  std::uint64_t Item(int index);
  std::uint64_t Add(const std::string& templateName);
  std::uint64_t Open(const std::string& path);
  std::uint64_t OpenEx(const std::string& path, int flags);
};

}  // namespace dvn::bus
