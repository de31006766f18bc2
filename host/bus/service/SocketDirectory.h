#pragma once

#include <QString>

namespace dvn::bus {

// The folder of the host's private socket: "drawvane" in the user's runtime folder, readable
// and writable by the user alone. Empty, with `error` set, when it cannot be made so.
QString SocketDirectory(QString& error);

}  // namespace dvn::bus
