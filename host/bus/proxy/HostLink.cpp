/*
 * Opens and maintains the connection that the proxies share. The session bus serves only to learn
 * the host's private address; later calls use the peer connection. Incoming calls go through the
 * dispatch table to the wizard's sinks.
 */
#include "host/bus/proxy/HostLink.h"

#include <QDBusConnection>
#include <QDBusPendingReply>

#include <exception>

#include "HostInterface.h"

namespace dvn::bus {
namespace {

constexpr int kDiscoveryTimeoutMs = 2000;
constexpr std::size_t kReleaseBatch = 64;

QString PeerAddress() {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return {};
  OrgDrawvaneHostInterface host(kServiceName, kHostPath, bus);
  host.setTimeout(kDiscoveryTimeoutMs);
  QDBusPendingReply<QString> reply = host.PeerAddress();
  reply.waitForFinished();
  // No bus, a failed call and an empty address all end as an empty string, which Connect turns
  // into null.
  return reply.isError() ? QString() : reply.value();
}

}  // namespace

std::shared_ptr<HostLink> HostLink::Connect() {
  const QString address = PeerAddress();
  if (address.isEmpty()) return nullptr;
  std::unique_ptr<Connection> connection = Connection::Open(address.toStdString(), kCallTimeoutMs);
  if (!connection) return nullptr;
  return std::shared_ptr<HostLink>(new HostLink(std::move(connection)));
}

HostLink::HostLink(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {
  // The sinks are bound before the handler is set, so the first incoming call already finds them.
  m_sinks.bind(m_served);
  m_connection->setHandler([this](const Message& call) { return m_served.handle(call); });
}

void HostLink::releaseCell(std::uint64_t cell) {
  m_released.push_back(cell);
  // The first 63 ids only wait; the 64th sends them all in one message.
  if (m_released.size() < kReleaseBatch) return;
  try {
    Post(*m_connection, kCell, "Release", m_released);
  } catch (const std::exception&) {
    // Out of memory: the host keeps these cells until the connection ends.
  }
  m_released.clear();
}

std::uint64_t HostLink::addSink(api::EventSinkPtr sink) {
  return m_sinks.add(std::move(sink));
}

void HostLink::removeSink(std::uint64_t sink) {
  m_sinks.remove(sink);
}

}  // namespace dvn::bus
