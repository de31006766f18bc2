/*
 * Describes how a cell address and a cell result are laid out in raw libdbus messages. Each
 * specialisation gives a signature, and its append and read follow the fields in that order, so
 * the three must change together. The Qt operators in WireTypes.cpp use the same field order.
 */
#pragma once

#include "host/api/Shape.h"
#include "host/bus/wire/Marshal.h"

// Structured arguments of the batched shape calls, as they travel on the bus.
namespace dvn::bus {

using WireSrc = api::SRC;            // (iii): section, row, cell
using WireResult = api::CellResult;  // (ds): number, text

template <>
struct Wire<WireSrc> {
  static const char* signature() { return "(iii)"; }
  static void append(DBusMessageIter& out, const WireSrc& src) {
    // A struct is opened without a contained signature, as libdbus derives it from the fields
    // appended.
    detail::WriteContainer(out, DBUS_TYPE_STRUCT, nullptr, [&](DBusMessageIter& fields) {
      Wire<int>::append(fields, src.section);
      Wire<int>::append(fields, src.row);
      Wire<int>::append(fields, src.cell);
    });
  }
  static void read(DBusMessageIter& in, WireSrc& src) {
    // The fields sit one level down, so they are read through their own iterator and not through
    // `in`.
    DBusMessageIter fields = detail::Recurse(in);
    Wire<int>::read(fields, src.section);
    Wire<int>::read(fields, src.row);
    Wire<int>::read(fields, src.cell);
  }
};

template <>
struct Wire<WireResult> {
  static const char* signature() { return "(ds)"; }
  static void append(DBusMessageIter& out, const WireResult& result) {
    detail::WriteContainer(out, DBUS_TYPE_STRUCT, nullptr, [&](DBusMessageIter& fields) {
      Wire<double>::append(fields, result.number);
      Wire<std::string>::append(fields, result.text);
    });
  }
  static void read(DBusMessageIter& in, WireResult& result) {
    DBusMessageIter fields = detail::Recurse(in);
    Wire<double>::read(fields, result.number);
    Wire<std::string>::read(fields, result.text);
  }
};

}  // namespace dvn::bus
