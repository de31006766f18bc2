/*
 * Converts C++ values to D-Bus arguments and back, choosing the conversion at compile time through
 * specialisations of Wire. SignatureOf, AppendArgs and ReadArgs expand a list of types from left
 * to right and leave each value to its Wire, and the vector version hands its elements on in the
 * same way, so arrays can nest. Writing throws std::bad_alloc when libdbus runs out of memory.
 * Reading reports nothing, so a caller must compare the message's signature with SignatureOf of
 * the same types before ReadArgs.
 */
#pragma once

#include <dbus/dbus.h>

#include <QString>
#include <cstdint>
#include <new>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/bus/wire/Message.h"

// Arguments by C++ type: each type knows its D-Bus signature and how it is written and read.
// Readers trust the message: its signature is checked against the expected one first.
namespace dvn::bus {

// Left undefined on purpose of the specialisations below: an argument type without one fails to
// compile.
template <class T>
struct Wire;

namespace detail {

inline void Check(dbus_bool_t done) {
  if (!done) throw std::bad_alloc();
}

// libdbus copies as many bytes as the type code implies, so Raw must have exactly that size. It
// differs from T for bool, which D-Bus carries as the four-byte dbus_bool_t.
template <class T, int Code, class Raw = T>
struct Basic {
  static const char* signature() {
    // Makes a string of the one-character code: DBUS_TYPE_INT32 gives "i".
    static const char kSignature[] = {static_cast<char>(Code), '\0'};
    return kSignature;
  }
  static void append(DBusMessageIter& out, const T& value) {
    const Raw raw = static_cast<Raw>(value);
    Check(dbus_message_iter_append_basic(&out, Code, &raw));
  }
  static void read(DBusMessageIter& in, T& value) {
    Raw raw{};
    dbus_message_iter_get_basic(&in, &raw);
    value = static_cast<T>(raw);
    dbus_message_iter_next(&in);
  }
};

inline void AppendText(DBusMessageIter& out, const char* text) {
  // For strings libdbus expects the address of the pointer, not the pointer itself, and copies the
  // text into the message.
  Check(dbus_message_iter_append_basic(&out, DBUS_TYPE_STRING, &text));
}

inline const char* ReadText(DBusMessageIter& in) {
  const char* text = nullptr;
  // The text still belongs to the message and is valid only as long as it lives, so both callers
  // copy it at once.
  dbus_message_iter_get_basic(&in, &text);
  dbus_message_iter_next(&in);
  return text;
}

// Writes a container's contents with `body`; abandons the container when `body` throws.
template <class Body>
void WriteContainer(DBusMessageIter& out, int type, const char* contained, Body&& body) {
  DBusMessageIter inner;
  Check(dbus_message_iter_open_container(&out, type, contained, &inner));
  try {
    body(inner);
  } catch (...) {
    // An opened container must be closed or abandoned before the outer iterator is dropped;
    // abandoning also frees what libdbus holds for it.
    dbus_message_iter_abandon_container(&out, &inner);
    throw;
  }
  Check(dbus_message_iter_close_container(&out, &inner));
}

inline DBusMessageIter Recurse(DBusMessageIter& in) {
  DBusMessageIter inner;
  dbus_message_iter_recurse(&in, &inner);
  // The outer iterator moves past the container right away; the inner one keeps its own position
  // and can still be read.
  dbus_message_iter_next(&in);
  return inner;
}

}  // namespace detail

template <>
struct Wire<bool> : detail::Basic<bool, DBUS_TYPE_BOOLEAN, dbus_bool_t> {};
template <>
struct Wire<std::int16_t> : detail::Basic<std::int16_t, DBUS_TYPE_INT16> {};
template <>
struct Wire<std::int32_t> : detail::Basic<std::int32_t, DBUS_TYPE_INT32> {};
template <>
struct Wire<std::uint64_t> : detail::Basic<std::uint64_t, DBUS_TYPE_UINT64> {};
template <>
struct Wire<double> : detail::Basic<double, DBUS_TYPE_DOUBLE> {};

template <>
struct Wire<std::string> {
  static const char* signature() { return DBUS_TYPE_STRING_AS_STRING; }
  static void append(DBusMessageIter& out, const std::string& text) {
    if (IsValidUtf8(text.c_str())) {
      detail::AppendText(out, text.c_str());
    } else {
      // The temporary string lives until the end of the statement, long enough for libdbus to copy
      // it.
      detail::AppendText(out, ValidUtf8(text).c_str());
    }
  }
  static void read(DBusMessageIter& in, std::string& text) { text = detail::ReadText(in); }
};

template <>
struct Wire<QString> {
  static const char* signature() { return DBUS_TYPE_STRING_AS_STRING; }
  static void append(DBusMessageIter& out, const QString& text) {
    detail::AppendText(out, text.toUtf8().constData());
  }
  static void read(DBusMessageIter& in, QString& text) {
    text = QString::fromUtf8(detail::ReadText(in));
  }
};

template <class T>
struct Wire<std::vector<T>> {
  static const char* signature() {
    // Built once per element type, which keeps the returned pointer valid. A vector of vectors of
    // std::int32_t gives "aai".
    static const std::string kSignature =
        std::string(DBUS_TYPE_ARRAY_AS_STRING) + Wire<T>::signature();
    return kSignature.c_str();
  }
  static void append(DBusMessageIter& out, const std::vector<T>& items) {
    // The element signature is passed separately so that an empty vector still writes a correctly
    // typed array.
    detail::WriteContainer(out, DBUS_TYPE_ARRAY, Wire<T>::signature(), [&](DBusMessageIter& array) {
      for (const T& item : items) Wire<T>::append(array, item);
    });
  }
  static void read(DBusMessageIter& in, std::vector<T>& items) {
    DBusMessageIter array = detail::Recurse(in);
    items.clear();
    // An empty array reports DBUS_TYPE_INVALID at once and leaves the vector empty.
    while (dbus_message_iter_get_arg_type(&array) != DBUS_TYPE_INVALID) {
      Wire<T>::read(array, items.emplace_back());
    }
  }
};

// The signature of a sequence of arguments.
template <class... T>
std::string SignatureOf() {
  // For std::string, std::int32_t and std::vector<double> this gives "siad"; with no types it
  // stays empty.
  std::string signature;
  (signature.append(Wire<T>::signature()), ...);
  return signature;
}

template <class... T>
void AppendArgs(Message& message, const T&... values) {
  DBusMessageIter out;
  dbus_message_iter_init_append(message.get(), &out);
  (Wire<T>::append(out, values), ...);
}

// The message's arguments, which must have the signature of T....
template <class... T>
std::tuple<T...> ReadArgs(const Message& message) {
  std::tuple<T...> values;
  DBusMessageIter in;
  // Returns false for a message without arguments, which needs no check: with a matching signature
  // T is then empty and nothing is read.
  dbus_message_iter_init(message.get(), &in);
  std::apply([&](T&... value) { (Wire<T>::read(in, value), ...); }, values);
  return values;
}

}  // namespace dvn::bus
