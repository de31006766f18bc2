/*
 * Derives an object's path from the last dotted part of its interface name, given directly or read
 * from an adaptor's class info.
 */
#include "host/bus/Names.h"

#include <QMetaClassInfo>

namespace dvn::bus {

QString ObjectPath(const char* interfaceName) {
  const QString name = QString::fromLatin1(interfaceName);
  // "org.drawvane.Shape" gives "/Shape".
  return QLatin1Char('/') + name.section(QLatin1Char('.'), -1);
}

QString ObjectPath(const QMetaObject& adaptor) {
  return ObjectPath(adaptor.classInfo(adaptor.indexOfClassInfo("D-Bus Interface")).value());
}

}  // namespace dvn::bus
