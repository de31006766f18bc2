/*
 * Chooses and checks the folder for the host's socket, names sockets by process id and clears
 * those whose process is gone. SocketName and RemoveStaleSockets share kSocketPrefix, so the id
 * written into a name can be read back; a longer prefix also needs a larger kSocketNameRoom.
 */
#include "host/bus/service/SocketDirectory.h"

#include <signal.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

namespace dvn::bus {
namespace {

// Qt reports the current user's rights beside the owner's, so both sets are needed for the exact
// comparison in SocketDirectory.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser | QFileDevice::ExeUser;
const QString kSocketPrefix = QStringLiteral("host-");
// Room for "/" and the longest socket name: process ids have at most 7 digits on Linux.
constexpr qsizetype kSocketNameRoom = 1 + 5 + 7;

// sun_path has 108 bytes on Linux: a folder of 94 bytes makes 107 and leaves one for the ending
// zero, one of 95 is too long.
bool fitsASocketPath(const QString& directory) {
  return QFile::encodeName(directory).size() + kSocketNameRoom <
         qsizetype(sizeof(sockaddr_un::sun_path));
}

QString preferredDirectory() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) {
    const QString path = QDir(runtime).filePath(QStringLiteral("drawvane"));
    if (fitsASocketPath(path)) return path;
  }
  return QStringLiteral("/tmp/drawvane-%1").arg(::getuid());
}

// Signal 0 only probes, and EPERM means the process exists under another user. kill would take
// zero or a negative id for a process group.
bool processIsGone(qint64 pid) {
  return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

QString SocketDirectory(QString& error) {
  const QString path = preferredDirectory();
  if (!QFileInfo::exists(path) && !QDir().mkdir(path, kOwnerOnly)) {
    error = QStringLiteral("Cannot create %1").arg(path);
    return {};
  }
  const QFileInfo info(path);
  // isDir follows a link, so isSymLink is asked as well. A folder that already existed is checked
  // here, not changed.
  if (!info.isDir() || info.isSymLink() || info.ownerId() != ::getuid() ||
      info.permissions() != kOwnerOnly) {
    error = QStringLiteral("%1 must be a folder of this user's alone (mode 0700)").arg(path);
    return {};
  }
  return path;
}

QString SocketName(qint64 pid) {
  return kSocketPrefix + QString::number(pid);
}

void RemoveStaleSockets(const QString& directory) {
  const QDir folder(directory);
  for (const QString& name : folder.entryList({kSocketPrefix + '*'}, QDir::System)) {
    bool ok = false;
    // "host-4242" gives 4242; "host-abc" leaves ok false and is kept.
    const qint64 pid = name.mid(kSocketPrefix.size()).toLongLong(&ok);
    if (ok && processIsGone(pid)) QFile::remove(folder.filePath(name));
  }
}

}  // namespace dvn::bus
