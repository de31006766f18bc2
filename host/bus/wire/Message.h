#pragma once

#include <dbus/dbus.h>

#include <string>

namespace dvn::bus {

// One D-Bus message, owned: the reference is dropped with the object. A null message is valid
// and means "no message".
class Message {
 public:
  Message() = default;
  // Takes over the caller's reference.
  static Message Adopt(DBusMessage* raw) { return Message(raw); }
  static Message MethodCall(const char* path, const char* interface, const char* member);
  // The answer to `call`, without arguments yet.
  static Message ReturnTo(const Message& call);
  static Message ErrorTo(const Message& call, const char* name, const std::string& text);

  Message(Message&& other) noexcept : m_raw(other.release()) {}
  Message& operator=(Message&& other) noexcept;
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;
  ~Message();

  explicit operator bool() const { return m_raw != nullptr; }
  DBusMessage* get() const { return m_raw; }
  DBusMessage* release();

  int type() const { return dbus_message_get_type(m_raw); }
  bool isError() const { return type() == DBUS_MESSAGE_TYPE_ERROR; }
  bool isSignal(const char* interface, const char* member) const {
    return dbus_message_is_signal(m_raw, interface, member);
  }
  const char* path() const;
  const char* interface() const;
  const char* member() const;
  const char* signature() const;
  bool wantsReply() const { return !dbus_message_get_no_reply(m_raw); }
  void setNoReply() { dbus_message_set_no_reply(m_raw, TRUE); }

 private:
  explicit Message(DBusMessage* raw) : m_raw(raw) {}

  DBusMessage* m_raw = nullptr;
};

// Text for the bus, which carries valid UTF-8 only: invalid sequences become U+FFFD.
std::string ValidUtf8(const std::string& text);
bool IsValidUtf8(const char* text);

}  // namespace dvn::bus
