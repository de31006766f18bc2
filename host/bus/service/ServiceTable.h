#pragma once

#include <memory>
#include <vector>

#include "host/bus/service/ServiceBase.h"
#include "host/bus/wire/DispatchTable.h"

namespace dvn::bus {

// Every service of one peer, and the table of their methods. The constructor is generated
// with the services, one per interface of the contract.
class ServiceTable {
 public:
  explicit ServiceTable(const ServiceScope& scope);

  const DispatchTable& table() const { return m_table; }

 private:
  template <class Service>
  void add(const ServiceScope& scope) {
    m_services.push_back(std::make_unique<Service>(scope));
    m_services.back()->bind(m_table);
  }

  std::vector<std::unique_ptr<ServiceBase>> m_services;
  DispatchTable m_table;
};

}  // namespace dvn::bus
