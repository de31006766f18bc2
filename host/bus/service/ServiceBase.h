#pragma once

#include "host/api/Handles.h"
#include "host/bus/service/Registry.h"
#include "host/bus/wire/DispatchTable.h"

namespace dvn::bus {

class Connection;

// What the services of one peer work on.
struct ServiceScope {
  api::Application& app;
  Registry& registry;
  Connection* peer;  // where the peer's sinks are called; null for nowhere
};

// The object behind one interface for one peer. Its methods are plain functions of the host's
// types that throw HostError; the dispatch table turns their results and failures into answers.
class ServiceBase {
 public:
  explicit ServiceBase(const ServiceScope& scope) : m_scope(scope) {}
  virtual ~ServiceBase() = default;
  ServiceBase(const ServiceBase&) = delete;
  ServiceBase& operator=(const ServiceBase&) = delete;

  // Adds this service's methods to `table`.
  virtual void bind(DispatchTable& table) = 0;

 protected:
  Registry& registry() { return m_scope.registry; }
  api::Application& app() { return m_scope.app; }
  Connection* peer() { return m_scope.peer; }

 private:
  ServiceScope m_scope;
};

}  // namespace dvn::bus
