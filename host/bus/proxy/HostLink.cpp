#include "host/bus/proxy/HostLink.h"

#include <QAtomicInteger>

#include "ApplicationInterface.h"
#include "CellInterface.h"
#include "DocumentInterface.h"
#include "DocumentsInterface.h"
#include "EventInterface.h"
#include "EventListInterface.h"
#include "HostInterface.h"
#include "MasterInterface.h"
#include "MastersInterface.h"
#include "PageInterface.h"
#include "PagesInterface.h"
#include "ShapeInterface.h"
#include "ShapesInterface.h"
#include "StylesInterface.h"
#include "WindowInterface.h"
#include "host/bus/Names.h"
#include "host/bus/WireTypes.h"
#include "host/bus/proxy/SinkEndpoint.h"

namespace dvn::bus {
namespace {

constexpr int kDiscoveryTimeoutMs = 2000;
constexpr qsizetype kReleaseBatch = 64;

QString NextConnectionName() {
  static QAtomicInteger<int> counter;
  return QStringLiteral("dvn-host-%1").arg(counter.fetchAndAddRelaxed(1));
}

template <class Interface>
std::unique_ptr<Interface> Open(const QDBusConnection& connection) {
  auto interface = std::make_unique<Interface>(
      QString(), ObjectPath(Interface::staticInterfaceName()), connection);
  interface->setTimeout(kCallTimeoutMs);
  return interface;
}

QString PeerAddress() {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return {};
  OrgDrawvaneHostInterface host(kServiceName, kHostPath, bus);
  host.setTimeout(kDiscoveryTimeoutMs);
  QDBusPendingReply<QString> reply = host.PeerAddress();
  reply.waitForFinished();
  return reply.isError() ? QString() : reply.value();
}

}  // namespace

std::shared_ptr<HostLink> HostLink::Connect() {
  RegisterWireTypes();
  const QString address = PeerAddress();
  if (address.isEmpty()) return nullptr;
  const QDBusConnection connection = QDBusConnection::connectToPeer(address, NextConnectionName());
  if (!connection.isConnected()) {
    QDBusConnection::disconnectFromPeer(connection.name());
    return nullptr;
  }
  return std::shared_ptr<HostLink>(new HostLink(connection));
}

HostLink::HostLink(const QDBusConnection& connection)
    : m_connection(connection),
      m_application(Open<OrgDrawvaneApplicationInterface>(connection)),
      m_documents(Open<OrgDrawvaneDocumentsInterface>(connection)),
      m_document(Open<OrgDrawvaneDocumentInterface>(connection)),
      m_pages(Open<OrgDrawvanePagesInterface>(connection)),
      m_page(Open<OrgDrawvanePageInterface>(connection)),
      m_styles(Open<OrgDrawvaneStylesInterface>(connection)),
      m_masters(Open<OrgDrawvaneMastersInterface>(connection)),
      m_master(Open<OrgDrawvaneMasterInterface>(connection)),
      m_window(Open<OrgDrawvaneWindowInterface>(connection)),
      m_shapes(Open<OrgDrawvaneShapesInterface>(connection)),
      m_shape(Open<OrgDrawvaneShapeInterface>(connection)),
      m_cell(Open<OrgDrawvaneCellInterface>(connection)),
      m_eventList(Open<OrgDrawvaneEventListInterface>(connection)),
      m_event(Open<OrgDrawvaneEventInterface>(connection)),
      m_sinks(std::make_unique<SinkEndpoint>()) {
  m_connection.registerObject(kSinkPath, m_sinks.get(), QDBusConnection::ExportAdaptors);
}

HostLink::~HostLink() {
  m_connection.unregisterObject(kSinkPath);
  QDBusConnection::disconnectFromPeer(m_connection.name());
}

void HostLink::releaseCell(quint64 cell) {
  m_released.append(cell);
  if (m_released.size() < kReleaseBatch) return;
  m_cell->Release(m_released);
  m_released.clear();
}

quint64 HostLink::addSink(api::EventSinkPtr sink) {
  return m_sinks->add(std::move(sink));
}

void HostLink::removeSink(quint64 sink) {
  m_sinks->remove(sink);
}

}  // namespace dvn::bus
