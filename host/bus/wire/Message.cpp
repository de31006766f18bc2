/*
 * Implements an owning handle for one libdbus message reference. Factories go through Checked, so
 * they return a real message or throw std::bad_alloc, and the accessors turn absent header fields
 * into empty strings. Only a null Message may skip them: they pass m_raw straight to libdbus.
 */
#include "host/bus/wire/Message.h"

#include <QString>
#include <new>
#include <utility>

namespace dvn::bus {
namespace {

Message Checked(DBusMessage* raw) {
  if (!raw) throw std::bad_alloc();
  return Message::Adopt(raw);
}

// Lets callers compare and join header fields without a null test.
const char* OrEmpty(const char* text) {
  return text ? text : "";
}

}  // namespace

Message Message::MethodCall(const char* path, const char* interface, const char* member) {
  // The null destination suits a peer-to-peer connection, where no bus daemon routes messages.
  return Checked(dbus_message_new_method_call(nullptr, path, interface, member));
}

Message Message::ReturnTo(const Message& call) {
  return Checked(dbus_message_new_method_return(call.get()));
}

Message Message::ErrorTo(const Message& call, const char* name, const std::string& text) {
  return Checked(dbus_message_new_error(call.get(), name, ValidUtf8(text).c_str()));
}

Message& Message::operator=(Message&& other) noexcept {
  // Without this test, moving a message onto itself would drop the reference and then keep the
  // pointer.
  if (this != &other) {
    if (m_raw) dbus_message_unref(m_raw);
    m_raw = other.release();
  }
  return *this;
}

Message::~Message() {
  if (m_raw) dbus_message_unref(m_raw);
}

DBusMessage* Message::release() {
  // Leaves null behind, so the destructor no longer drops the reference; the receiver must.
  return std::exchange(m_raw, nullptr);
}

const char* Message::path() const {
  return OrEmpty(dbus_message_get_path(m_raw));
}

const char* Message::interface() const {
  return OrEmpty(dbus_message_get_interface(m_raw));
}

const char* Message::member() const {
  return OrEmpty(dbus_message_get_member(m_raw));
}

const char* Message::signature() const {
  return OrEmpty(dbus_message_get_signature(m_raw));
}

bool IsValidUtf8(const char* text) {
  return dbus_validate_utf8(text, nullptr);
}

std::string ValidUtf8(const std::string& text) {
  if (IsValidUtf8(text.c_str())) return text;
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

}  // namespace dvn::bus
