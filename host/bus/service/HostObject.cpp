/*
 * Answers the few calls made over the session bus itself: the private socket's address, files to
 * open and a window to show. Each call first checks the sender's user and ends there if the check
 * fails, the error reply having been sent already. Opening is done here, while showing a window is
 * only signalled to the owner.
 */
#include "host/bus/service/HostObject.h"

#include <unistd.h>

#include <QDBusConnectionInterface>

#include "HostAdaptor.h"
#include "host/api/Application.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/bus/Errors.h"

namespace dvn::bus {

HostObject::HostObject(api::ApplicationPtr app, QString peerAddress, bool windowsAvailable,
                       QObject* parent)
    : QObject(parent),
      m_app(std::move(app)),
      m_peerAddress(std::move(peerAddress)),
      m_windowsAvailable(windowsAvailable) {
  // The adaptor is a child of this object, which is how Qt finds it for ExportAdaptors and why
  // nothing deletes it here.
  new HostAdaptor(this);
}

QString HostObject::PeerAddress() {
  if (!callerIsOwnUser()) return {};
  return m_peerAddress;
}

void HostObject::OpenFiles(const QStringList& paths) {
  if (!callerIsOwnUser()) return;
  // Every file is tried; the reply names the first failure's kind and tells every failure.
  QString errorName;
  QStringList failures;
  for (const QString& path : paths) {
    try {
      m_app->Documents()->Open(path.toStdString());
    } catch (const api::HostError& error) {
      if (errorName.isEmpty()) errorName = QString::fromLatin1(ErrorName(error.code()));
      failures.append(QString::fromUtf8(error.what()));
    }
  }
  // If the second of three files fails, the first and third are still opened and the caller gets
  // the second's error.
  if (!failures.isEmpty()) sendErrorReply(errorName, failures.join('\n'));
  // Emitted after failures too, since other files in the list may have been opened.
  emit served();
}

void HostObject::ShowWindow() {
  if (!callerIsOwnUser()) return;
  if (!m_windowsAvailable) {
    sendErrorReply(QDBusError::NotSupported,
                   QStringLiteral("The running host has no display to show a window on"));
    return;
  }
  emit windowWanted();
}

bool HostObject::callerIsOwnUser() {
  // The sender's user id comes from the bus, not from the caller; message() is valid only while a
  // D-Bus call is being handled.
  const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
  if (uid.isValid() && uid.value() == ::getuid()) return true;
  sendErrorReply(QDBusError::AccessDenied, QStringLiteral("The host serves its own user only"));
  return false;
}

}  // namespace dvn::bus
