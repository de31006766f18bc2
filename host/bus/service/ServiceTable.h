#pragma once

#include <memory>
#include <vector>

#include "host/bus/service/ServiceBase.h"
#include "host/bus/wire/DispatchTable.h"

namespace dvn::bus {

// Every service of one peer, and the table of their methods.
class ServiceTable {
 public:
  explicit ServiceTable(const ServiceScope& scope);

  const DispatchTable& table() const { return m_table; }

 private:
  template <class Service>
  void add(const ServiceScope& scope);

  std::vector<std::unique_ptr<ServiceBase>> m_services;
  DispatchTable m_table;
};

}  // namespace dvn::bus
