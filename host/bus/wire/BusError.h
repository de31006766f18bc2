#pragma once

#include <dbus/dbus.h>

namespace dvn::bus {

// A libdbus error, freed when it goes out of scope.
struct BusError {
  BusError() { dbus_error_init(&error); }
  ~BusError() { dbus_error_free(&error); }
  BusError(const BusError&) = delete;
  BusError& operator=(const BusError&) = delete;

  const char* message() const { return error.message ? error.message : "unknown failure"; }

  DBusError error;
};

}  // namespace dvn::bus
