#pragma once

#include <dbus/dbus.h>

namespace dvn::bus {

// Appends the value `from` points at to `to`, containers with all they hold.
void CopyValue(DBusMessageIter& from, DBusMessageIter& to);

}  // namespace dvn::bus
