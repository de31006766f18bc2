#pragma once

#include <QMetaObject>
#include <QString>

// Where the host is found and what its objects are called.
namespace dvn::bus {

// The well-known name on the session bus that stands for "drawvane.application".
inline const QString kServiceName = QStringLiteral("org.drawvane.Host");
inline const QString kHostPath = QStringLiteral("/Host");
// Exported by the client on its own end of the peer connection.
inline const QString kSinkPath = QStringLiteral("/EventSink");

// One object per interface on the peer connection, each at the interface's last name.
QString ObjectPath(const char* interfaceName);
// The same for a generated adaptor, from the interface it declares.
QString ObjectPath(const QMetaObject& adaptor);

// Every call waits at most this long, so a host that hangs or died shows as Disconnected.
inline constexpr int kCallTimeoutMs = 5000;

}  // namespace dvn::bus
