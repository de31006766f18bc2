#pragma once

#include <QString>

namespace dvn::bus {

// The folder of the host's private socket, readable and writable by the user alone: "drawvane"
// in the user's runtime folder, or "/tmp/drawvane-UID" when a socket's path there would pass
// the length a Unix socket allows. Empty, with `error` set, when it cannot be made so.
QString SocketDirectory(QString& error);

// The file name of the socket of the host with process id `pid`.
QString SocketName(qint64 pid);

// Removes the sockets in `directory` left by hosts whose process is gone.
void RemoveStaleSockets(const QString& directory);

}  // namespace dvn::bus
