#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/Handles.h"
#include "host/bus/script/ContractCatalog.h"
#include "host/bus/script/ScriptPaths.h"
#include "host/bus/service/Registry.h"
#include "host/bus/service/ServiceTable.h"
#include "host/bus/wire/Message.h"

struct DBusConnection;
struct DBusMessageIter;

namespace dvn::bus {

class Connection;

// The name scripts find the host's object tree by on the session bus.
inline constexpr char kScriptServiceName[] = "org.drawvane.Drawvane";

// The host's objects on the session bus for scripts (gdbus, Python): every object at a path of
// its own (see ScriptPaths), with the interfaces of the bus contract, introspectable. A method
// of the contract takes the same arguments here less the object's own id, and objects travel
// as object paths ("/" for none). Each call is forwarded to the services of the peer
// connection, so the tree serves whatever the contract holds. Callers of another user are
// refused. Event interfaces stay on the peer connection, which can call a sink back.
class ScriptBus : public QObject {
  Q_OBJECT

 public:
  explicit ScriptBus(api::ApplicationPtr app, QObject* parent = nullptr);
  ~ScriptBus() override;

  // Connects to the session bus and takes kScriptServiceName; false with `error` when not.
  bool start(QString& error);

 signals:
  // A call was served: the documents may have changed.
  void served();

 private:
  Message serve(const Message& call);
  bool callerIsOwnUser(const char* sender);
  Message introspect(const Message& call);
  Message forward(const Message& call, const ScriptObject& target);
  const ContractInterface* interfaceFor(const std::string& kind, const Message& call) const;
  void appendIn(const ContractArg& arg, DBusMessageIter& from, DBusMessageIter& to);
  void appendOut(const ContractArg& arg, DBusMessageIter& from, DBusMessageIter& to);
  std::uint64_t idAt(const char* path, const std::string& kind);

  api::ApplicationPtr m_app;
  Registry m_registry;
  ServiceTable m_services;
  ScriptPaths m_paths;
  std::unique_ptr<Connection> m_connection;
  DBusConnection* m_raw = nullptr;  // m_connection's, for asking the bus
  std::string m_lastCaller;         // the unique name of the caller checked last
  bool m_lastCallerAdmitted = false;
  std::vector<std::uint64_t> m_cells;  // handed out by the call being served
};

}  // namespace dvn::bus
