#pragma once

#include <QString>

#include "host/api/HostError.h"

class QDBusError;

// A HostError travels as a D-Bus error whose name carries its code.
namespace dvn::bus {

QString ErrorName(api::ErrorCode code);
// Our own error names give back their code; the bus's own failures (no reply, timeout, peer
// gone) mean the host is no longer there.
api::HostError ToHostError(const QDBusError& error);

}  // namespace dvn::bus
