#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>

// Structured arguments of the batched shape calls, as they travel on the bus.
namespace dvn::bus {

struct WireSrc {
  int section = 0;
  int row = 0;
  int cell = 0;
};

struct WireResult {
  double number = 0;
  QString text;
};

using WireSrcList = QList<WireSrc>;
using WireResultList = QList<WireResult>;

QDBusArgument& operator<<(QDBusArgument& argument, const WireSrc& src);
const QDBusArgument& operator>>(const QDBusArgument& argument, WireSrc& src);
QDBusArgument& operator<<(QDBusArgument& argument, const WireResult& result);
const QDBusArgument& operator>>(const QDBusArgument& argument, WireResult& result);

// Makes the types known to the bus; safe to call more than once.
void RegisterWireTypes();

}  // namespace dvn::bus

Q_DECLARE_METATYPE(dvn::bus::WireSrc)
Q_DECLARE_METATYPE(dvn::bus::WireResult)
