#include "host/bus/script/ArgCopy.h"

#include <new>

namespace dvn::bus {
namespace {

void check(dbus_bool_t done) {
  if (!done) throw std::bad_alloc();
}

// The signature a container of `type` is opened with: an array's element, a variant's value;
// none for structs and dictionary entries.
char* containedSignature(DBusMessageIter& from, int type) {
  if (type == DBUS_TYPE_ARRAY) return dbus_message_iter_get_signature(&from);
  if (type != DBUS_TYPE_VARIANT) return nullptr;
  DBusMessageIter inside;
  dbus_message_iter_recurse(&from, &inside);
  return dbus_message_iter_get_signature(&inside);
}

}  // namespace

void CopyValue(DBusMessageIter& from, DBusMessageIter& to) {
  const int type = dbus_message_iter_get_arg_type(&from);
  if (dbus_type_is_basic(type)) {
    DBusBasicValue value;
    dbus_message_iter_get_basic(&from, &value);
    check(dbus_message_iter_append_basic(&to, type, &value));
    return;
  }
  char* signature = containedSignature(from, type);
  // An array's own signature starts with its "a".
  const char* contained = signature && type == DBUS_TYPE_ARRAY ? signature + 1 : signature;
  DBusMessageIter source;
  DBusMessageIter target;
  dbus_message_iter_recurse(&from, &source);
  const dbus_bool_t opened = dbus_message_iter_open_container(&to, type, contained, &target);
  dbus_free(signature);
  check(opened);
  while (dbus_message_iter_get_arg_type(&source) != DBUS_TYPE_INVALID) {
    CopyValue(source, target);
    dbus_message_iter_next(&source);
  }
  check(dbus_message_iter_close_container(&to, &target));
}

}  // namespace dvn::bus
