/*
 * Stores service methods by object path and then by name, and turns each incoming call into
 * exactly one answer message. A call passes lookup, then the interface and signature checks, and
 * only then reaches the stored function, so a failed check never runs service code. Whatever that
 * function throws becomes an error answer and does not leave handle.
 */
#include "host/bus/wire/DispatchTable.h"

#include <cstring>
#include <exception>

#include "host/api/HostError.h"
#include "host/bus/Errors.h"

namespace dvn::bus {

void DispatchTable::add(const Method& method, Invoke invoke) {
  // A second add of the same name at the same path replaces the entry, even under a different
  // interface, because the interface is not part of the key.
  m_entries[method.interface->path].insert_or_assign(method.name, Entry{method, std::move(invoke)});
}

const DispatchTable::Entry* DispatchTable::find(const char* path, const char* member) const {
  const auto object = m_entries.find(path);
  if (object == m_entries.end()) return nullptr;
  const auto entry = object->second.find(member);
  return entry == object->second.end() ? nullptr : &entry->second;
}

Message DispatchTable::handle(const Message& call) const {
  const Entry* entry = find(call.path(), call.member());
  const char* interface = call.interface();
  // D-Bus lets a caller leave the interface out; it reads as "" here, and path and name alone then
  // decide.
  if (!entry || (*interface && std::strcmp(interface, entry->method.interface->name) != 0)) {
    return Message::ErrorTo(
        call, kUnknownMethod,
        std::string("No method ") + interface + "." + call.member() + " at " + call.path());
  }
  // Must precede invoke: the argument readers do not check types themselves.
  if (entry->method.in != call.signature()) {
    return Message::ErrorTo(call, kInvalidArgs,
                            std::string(entry->method.name) + " takes (" + entry->method.in +
                                "), not (" + call.signature() + ")");
  }
  try {
    // A reply half filled when invoke throws is dropped, and a fresh error message is built.
    Message reply = Message::ReturnTo(call);
    entry->invoke(call, reply);
    return reply;
  } catch (const api::HostError& error) {
    return Message::ErrorTo(call, ErrorName(error.code()), error.what());
  } catch (const std::exception& error) {
    return Message::ErrorTo(call, ErrorName(api::ErrorCode::Failed), error.what());
  } catch (...) {
    return Message::ErrorTo(call, ErrorName(api::ErrorCode::Failed), "Unknown failure");
  }
}

std::vector<DispatchTable::Method> DispatchTable::methods() const {
  std::vector<Method> methods;
  for (const auto& [path, entries] : m_entries) {
    for (const auto& [name, entry] : entries) methods.push_back(entry.method);
  }
  return methods;
}

}  // namespace dvn::bus
