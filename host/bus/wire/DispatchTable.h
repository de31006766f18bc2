#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "host/bus/Names.h"
#include "host/bus/wire/Marshal.h"
#include "host/bus/wire/Message.h"

namespace dvn::bus {

// The methods one end of a connection serves, by object path and method name. Each is a member
// function of a service object, called with the arguments read from the message by the
// function's parameter types; its result is the answer. Failures are answered as errors: a
// HostError by the name of its code, a message of the wrong signature as InvalidArgs.
class DispatchTable {
 public:
  struct Method {
    const Interface* interface;
    const char* name;  // a literal: the table's key views it
    std::string in;    // signature of the arguments
    std::string out;   // signature of the result
  };

  template <class Service>
  class Binder;
  // Adds methods of `service` (which must outlive the table) under `interface`.
  template <class Service>
  Binder<Service> bind(const Interface& interface, Service* service);

  // The answer to `call`: its result, or an error.
  Message handle(const Message& call) const;
  std::vector<Method> methods() const;

 private:
  using Invoke = std::function<void(const Message& call, Message& reply)>;
  struct Entry {
    Method method;
    Invoke invoke;
  };

  void add(const Method& method, Invoke invoke);
  const Entry* find(const char* path, const char* member) const;

  // Keyed by object path, then by method name; the keys view their entry's own strings.
  std::unordered_map<std::string_view, std::unordered_map<std::string_view, Entry>> m_entries;
};

template <class Service>
class DispatchTable::Binder {
 public:
  Binder(DispatchTable& table, const Interface& interface, Service* service)
      : m_table(table), m_interface(interface), m_service(service) {}

  template <class Result, class... Params>
  Binder& add(const char* name, Result (Service::*function)(Params...)) {
    Service* service = m_service;
    m_table.add(
        {&m_interface, name, SignatureOf<std::decay_t<Params>...>(), OutSignature<Result>()},
        [service, function](const Message& call, Message& reply) {
          const auto invoke = [&](auto&... values) { return (service->*function)(values...); };
          auto arguments = ReadArgs<std::decay_t<Params>...>(call);
          if constexpr (std::is_void_v<Result>) {
            std::apply(invoke, arguments);
          } else {
            AppendArgs(reply, std::apply(invoke, arguments));
          }
        });
    return *this;
  }

 private:
  template <class Result>
  static std::string OutSignature() {
    if constexpr (std::is_void_v<Result>) {
      return {};
    } else {
      return SignatureOf<Result>();
    }
  }

  DispatchTable& m_table;
  const Interface& m_interface;
  Service* m_service;
};

template <class Service>
DispatchTable::Binder<Service> DispatchTable::bind(const Interface& interface, Service* service) {
  return Binder<Service>(*this, interface, service);
}

}  // namespace dvn::bus
