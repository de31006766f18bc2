/*
 * Judges a display by its environment variables and whether the socket file they name exists,
 * without connecting.
 */
#include "apps/drawvane/DisplayCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace dvn::host {

bool DisplayReachable() {
  if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) return true;
  const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (!wayland.isEmpty()) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative name such as wayland-0 is looked up in the runtime directory.
    const QString socket = QDir::isAbsolutePath(wayland) ? wayland : runtime + '/' + wayland;
    if (QFileInfo::exists(socket)) return true;
  }
  // ":0.1" yields display 0 and thus the socket X0; a name with a remote host does not match.
  static const QRegularExpression local(QStringLiteral("^(unix)?:(\\d+)(\\.\\d+)?$"));
  const QRegularExpressionMatch display = local.match(qEnvironmentVariable("DISPLAY"));
  return display.hasMatch() &&
         QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + display.captured(2));
}

}  // namespace dvn::host
