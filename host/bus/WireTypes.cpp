/*
 * Lets Qt's D-Bus classes carry the structured shape arguments, singly and in lists. Each reader
 * takes the fields in the order its writer put them, and RegisterWireTypes has to run before Qt is
 * asked to marshal these types.
 */
#include "host/bus/WireTypes.h"

#include <QDBusMetaType>

namespace dvn::bus {

QDBusArgument& operator<<(QDBusArgument& argument, const WireSrc& src) {
  argument.beginStructure();
  // This order is the wire layout (iii). A change here also has to be made in the reader below and
  // in Wire<WireSrc>.
  argument << src.section << src.row << src.cell;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, WireSrc& src) {
  argument.beginStructure();
  argument >> src.section >> src.row >> src.cell;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const WireResult& result) {
  argument.beginStructure();
  argument << result.number << result.text;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, WireResult& result) {
  argument.beginStructure();
  argument >> result.number >> result.text;
  argument.endStructure();
  return argument;
}

void RegisterWireTypes() {
  // The static initialiser runs once, so repeated calls register nothing again.
  static const bool registered = [] {
    qDBusRegisterMetaType<WireSrc>();
    qDBusRegisterMetaType<WireResult>();
    qDBusRegisterMetaType<WireSrcList>();
    qDBusRegisterMetaType<WireResultList>();
    // The generated adaptors name the lists by these aliases.
    qRegisterMetaType<WireSrcList>("dvn::bus::WireSrcList");
    qRegisterMetaType<WireResultList>("dvn::bus::WireResultList");
    return true;
  }();
  (void)registered;
}

}  // namespace dvn::bus
