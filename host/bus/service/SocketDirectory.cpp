#include "host/bus/service/SocketDirectory.h"

#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dvn::bus {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser | QFileDevice::ExeUser;

}  // namespace

QString SocketDirectory(QString& error) {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty()) {
    error = QStringLiteral("No runtime folder for the host's socket");
    return {};
  }
  const QString path = QDir(runtime).filePath(QStringLiteral("drawvane"));
  if (!QFileInfo::exists(path) && !QDir().mkdir(path, kOwnerOnly)) {
    error = QStringLiteral("Cannot create %1").arg(path);
    return {};
  }
  const QFileInfo info(path);
  if (!info.isDir() || info.isSymLink() || info.ownerId() != ::getuid() ||
      info.permissions() != kOwnerOnly) {
    error = QStringLiteral("%1 must be a folder of this user's alone (mode 0700)").arg(path);
    return {};
  }
  return path;
}

}  // namespace dvn::bus
