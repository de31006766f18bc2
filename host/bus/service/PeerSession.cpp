#include "host/bus/service/PeerSession.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include "host/bus/service/ApplicationService.h"
#include "host/bus/service/CellService.h"
#include "host/bus/service/DocumentService.h"
#include "host/bus/service/DocumentsService.h"
#include "host/bus/service/EventListService.h"
#include "host/bus/service/EventService.h"
#include "host/bus/service/MasterService.h"
#include "host/bus/service/MastersService.h"
#include "host/bus/service/PageService.h"
#include "host/bus/service/PagesService.h"
#include "host/bus/service/ShapeService.h"
#include "host/bus/service/ShapesService.h"
#include "host/bus/service/StylesService.h"
#include "host/bus/service/WindowService.h"

namespace dvn::bus {
namespace {

template <class Service>
void Export(PeerSession& session, QDBusConnection& connection) {
  auto* service = new Service(session);
  connection.registerObject(Service::path(), service, QDBusConnection::ExportAdaptors);
}

}  // namespace

PeerSession::PeerSession(api::ApplicationPtr app, const QDBusConnection& connection,
                         QObject* parent)
    : QObject(parent), m_app(std::move(app)), m_connection(connection) {
  exportServices();
  m_connection.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                       QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
                       this, SLOT(peerGone()));
}

PeerSession::~PeerSession() {
  m_registry.deleteEvents();
  QDBusConnection::disconnectFromPeer(m_connection.name());
}

void PeerSession::exportServices() {
  Export<ApplicationService>(*this, m_connection);
  Export<DocumentsService>(*this, m_connection);
  Export<DocumentService>(*this, m_connection);
  Export<PagesService>(*this, m_connection);
  Export<PageService>(*this, m_connection);
  Export<StylesService>(*this, m_connection);
  Export<MastersService>(*this, m_connection);
  Export<MasterService>(*this, m_connection);
  Export<WindowService>(*this, m_connection);
  Export<ShapesService>(*this, m_connection);
  Export<ShapeService>(*this, m_connection);
  Export<CellService>(*this, m_connection);
  Export<EventListService>(*this, m_connection);
  Export<EventService>(*this, m_connection);
}

bool PeerSession::admitted() {
  if (m_admitted) return true;
  unsigned long uid = 0;
  auto* raw = static_cast<DBusConnection*>(m_connection.internalPointer());
  m_admitted = raw && dbus_connection_get_unix_user(raw, &uid) && uid == ::getuid();
  if (!m_admitted) QDBusConnection::disconnectFromPeer(m_connection.name());
  return m_admitted;
}

void PeerSession::peerGone() {
  emit disconnected();
}

}  // namespace dvn::bus
