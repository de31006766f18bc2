#pragma once

#include <QString>

// Where the host is found and what its objects are called.
namespace dvn::bus {

// The well-known name on the session bus that stands for "drawvane.application".
inline const QString kServiceName = QStringLiteral("org.drawvane.Host");
inline const QString kHostPath = QStringLiteral("/Host");

// An interface on the peer connection, served by one object at the interface's last name.
struct Interface {
  const char* name;
  const char* path;
};

inline constexpr Interface kApplication{"org.drawvane.Application", "/Application"};
inline constexpr Interface kDocuments{"org.drawvane.Documents", "/Documents"};
inline constexpr Interface kDocument{"org.drawvane.Document", "/Document"};
inline constexpr Interface kPages{"org.drawvane.Pages", "/Pages"};
inline constexpr Interface kPage{"org.drawvane.Page", "/Page"};
inline constexpr Interface kStyles{"org.drawvane.Styles", "/Styles"};
inline constexpr Interface kMasters{"org.drawvane.Masters", "/Masters"};
inline constexpr Interface kMaster{"org.drawvane.Master", "/Master"};
inline constexpr Interface kWindow{"org.drawvane.Window", "/Window"};
inline constexpr Interface kShapes{"org.drawvane.Shapes", "/Shapes"};
inline constexpr Interface kShape{"org.drawvane.Shape", "/Shape"};
inline constexpr Interface kCell{"org.drawvane.Cell", "/Cell"};
inline constexpr Interface kEventList{"org.drawvane.EventList", "/EventList"};
inline constexpr Interface kEvent{"org.drawvane.Event", "/Event"};
// Served by the wizard on its own end of the connection.
inline constexpr Interface kEventSink{"org.drawvane.EventSink", "/EventSink"};

// Every call waits at most this long, so a host that hangs or died shows as Disconnected.
inline constexpr int kCallTimeoutMs = 5000;

}  // namespace dvn::bus
