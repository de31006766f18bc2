/*
 * Declares a peer's questions about one document's styles; each names the document by its registry
 * id, while styles have no ids.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class StylesService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  int Count(std::uint64_t document);
  std::string Item(std::uint64_t document, int index);
  std::string ItemByName(std::uint64_t document, const std::string& name);
};

}  // namespace dvn::bus
