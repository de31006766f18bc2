#pragma once

#include "host/api/HostError.h"

// A HostError travels as a D-Bus error whose name carries its code.
namespace dvn::bus {

const char* ErrorName(api::ErrorCode code);
// Our own error names give back their code; the bus's own failures (no reply, timeout, peer
// gone) mean the host is no longer there.
api::HostError ToHostError(const char* name, const char* message);

// The bus's names for a peer that broke the protocol.
inline constexpr char kUnknownMethod[] = "org.freedesktop.DBus.Error.UnknownMethod";
inline constexpr char kInvalidArgs[] = "org.freedesktop.DBus.Error.InvalidArgs";
inline constexpr char kAccessDenied[] = "org.freedesktop.DBus.Error.AccessDenied";

}  // namespace dvn::bus
