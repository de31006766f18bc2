#pragma once

#include <QDBusContext>
#include <QObject>
#include <exception>
#include <type_traits>

#include "host/api/HostError.h"
#include "host/bus/service/PeerSession.h"

namespace dvn::bus {

// The object behind one interface on one peer's connection. Every method runs its body through
// serve(), which turns a failure into the D-Bus error reply of its code, so that no exception
// reaches the event loop.
class ServiceBase : public QObject, protected QDBusContext {
  Q_OBJECT

 public:
  explicit ServiceBase(PeerSession& session) : QObject(&session), m_session(session) {}

 protected:
  Registry& registry() { return m_session.registry(); }
  api::Application& app() { return m_session.app(); }
  PeerSession& session() { return m_session; }

  template <class Body>
  auto serve(Body&& body) -> decltype(body());

 private:
  void replyError(api::ErrorCode code, const char* message);
  void refuse();

  PeerSession& m_session;
};

template <class Body>
auto ServiceBase::serve(Body&& body) -> decltype(body()) {
  using Result = decltype(body());
  if (!m_session.admitted()) {
    refuse();
    if constexpr (std::is_void_v<Result>) {
      return;
    } else {
      return Result{};
    }
  }
  try {
    if constexpr (std::is_void_v<Result>) {
      body();
      m_session.served();
      return;
    } else {
      Result result = body();
      m_session.served();
      return result;
    }
  } catch (const api::HostError& error) {
    replyError(error.code(), error.what());
  } catch (const std::exception& error) {
    replyError(api::ErrorCode::Failed, error.what());
  } catch (...) {
    replyError(api::ErrorCode::Failed, "Unknown failure");
  }
  if constexpr (!std::is_void_v<Result>) return Result{};
}

}  // namespace dvn::bus
