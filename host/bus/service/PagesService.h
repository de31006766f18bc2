/*
 * Declares the calls that count a document's pages and fetch one by index as an id.
 */
#pragma once

#include <cstdint>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class PagesService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  int Count(std::uint64_t document);
  std::uint64_t Item(std::uint64_t document, int index);
};

}  // namespace dvn::bus
