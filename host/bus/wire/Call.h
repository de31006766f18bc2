#pragma once

#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>

#include "host/api/HostError.h"
#include "host/bus/Names.h"
#include "host/bus/wire/Connection.h"
#include "host/bus/wire/Marshal.h"

// Calls of the methods a peer serves: the arguments written by their C++ types, the result read
// as Result. A failure is the HostError the peer answered, or Disconnected when it is gone or
// did not answer within kCallTimeoutMs.
namespace dvn::bus {

template <class... Args>
Message CallOf(const Interface& interface, const char* method, const Args&... args) {
  Message call = Message::MethodCall(interface.path, interface.name, method);
  AppendArgs(call, args...);
  return call;
}

template <class Result = void, class... Args>
Result Call(Connection& connection, const Interface& interface, const char* method,
            const Args&... args) {
  const Message reply = connection.call(CallOf(interface, method, args...), kCallTimeoutMs);
  const char* expected = "";
  if constexpr (!std::is_void_v<Result>) expected = Wire<Result>::signature();
  if (std::strcmp(reply.signature(), expected) != 0) {
    throw api::HostError(api::ErrorCode::Failed, std::string(interface.name) + "." + method +
                                                     " answered (" + reply.signature() +
                                                     "), not (" + expected + ")");
  }
  if constexpr (!std::is_void_v<Result>) return std::get<0>(ReadArgs<Result>(reply));
}

// The same call, sent without waiting: nobody hears of its result or failure.
template <class... Args>
void Post(Connection& connection, const Interface& interface, const char* method,
          const Args&... args) {
  Message call = CallOf(interface, method, args...);
  call.setNoReply();
  connection.send(call);
}

}  // namespace dvn::bus
