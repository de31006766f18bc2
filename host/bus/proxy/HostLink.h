#pragma once

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QList>
#include <memory>

#include "host/api/Handles.h"
#include "host/bus/Errors.h"

class OrgDrawvaneApplicationInterface;
class OrgDrawvaneCellInterface;
class OrgDrawvaneDocumentInterface;
class OrgDrawvaneDocumentsInterface;
class OrgDrawvaneEventInterface;
class OrgDrawvaneEventListInterface;
class OrgDrawvaneMasterInterface;
class OrgDrawvaneMastersInterface;
class OrgDrawvanePageInterface;
class OrgDrawvanePagesInterface;
class OrgDrawvaneShapeInterface;
class OrgDrawvaneShapesInterface;
class OrgDrawvaneStylesInterface;
class OrgDrawvaneWindowInterface;

namespace dvn::bus {

class SinkEndpoint;

// A wizard's connection to the host, shared by every proxy it hands out: the peer-to-peer
// connection, one generated interface per object kind, and the wizard's own sink object.
class HostLink {
 public:
  // Finds the host by its name on the session bus and connects to its private socket; null
  // when no host serves.
  static std::shared_ptr<HostLink> Connect();
  ~HostLink();

  OrgDrawvaneApplicationInterface& application() { return *m_application; }
  OrgDrawvaneDocumentsInterface& documents() { return *m_documents; }
  OrgDrawvaneDocumentInterface& document() { return *m_document; }
  OrgDrawvanePagesInterface& pages() { return *m_pages; }
  OrgDrawvanePageInterface& page() { return *m_page; }
  OrgDrawvaneStylesInterface& styles() { return *m_styles; }
  OrgDrawvaneMastersInterface& masters() { return *m_masters; }
  OrgDrawvaneMasterInterface& master() { return *m_master; }
  OrgDrawvaneWindowInterface& window() { return *m_window; }
  OrgDrawvaneShapesInterface& shapes() { return *m_shapes; }
  OrgDrawvaneShapeInterface& shape() { return *m_shape; }
  OrgDrawvaneCellInterface& cell() { return *m_cell; }
  OrgDrawvaneEventListInterface& eventList() { return *m_eventList; }
  OrgDrawvaneEventInterface& event() { return *m_event; }

  // Cells the wizard no longer holds are released in batches, without waiting.
  void releaseCell(quint64 cell);
  quint64 addSink(api::EventSinkPtr sink);
  void removeSink(quint64 sink);

 private:
  explicit HostLink(const QDBusConnection& connection);

  QDBusConnection m_connection;
  std::unique_ptr<OrgDrawvaneApplicationInterface> m_application;
  std::unique_ptr<OrgDrawvaneDocumentsInterface> m_documents;
  std::unique_ptr<OrgDrawvaneDocumentInterface> m_document;
  std::unique_ptr<OrgDrawvanePagesInterface> m_pages;
  std::unique_ptr<OrgDrawvanePageInterface> m_page;
  std::unique_ptr<OrgDrawvaneStylesInterface> m_styles;
  std::unique_ptr<OrgDrawvaneMastersInterface> m_masters;
  std::unique_ptr<OrgDrawvaneMasterInterface> m_master;
  std::unique_ptr<OrgDrawvaneWindowInterface> m_window;
  std::unique_ptr<OrgDrawvaneShapesInterface> m_shapes;
  std::unique_ptr<OrgDrawvaneShapeInterface> m_shape;
  std::unique_ptr<OrgDrawvaneCellInterface> m_cell;
  std::unique_ptr<OrgDrawvaneEventListInterface> m_eventList;
  std::unique_ptr<OrgDrawvaneEventInterface> m_event;
  std::unique_ptr<SinkEndpoint> m_sinks;
  QList<qulonglong> m_released;
};

using LinkPtr = std::shared_ptr<HostLink>;

// Waits for a call's answer; a failure comes back as the HostError the host threw, or as
// Disconnected when the host is gone.
template <class... T>
auto Await(QDBusPendingReply<T...> reply) {
  reply.waitForFinished();
  if (reply.isError()) throw ToHostError(reply.error());
  if constexpr (sizeof...(T) > 0) return reply.value();
}

// The proxy of an id, or null for "nothing".
template <class Proxy>
std::shared_ptr<Proxy> ProxyOf(const LinkPtr& link, quint64 id) {
  return id ? std::make_shared<Proxy>(link, id) : nullptr;
}

}  // namespace dvn::bus
