/*
 * Answers D-Bus method calls from scripts by turning them into calls on the host's own services.
 * start opens the connection, takes the bus name and installs serve as the handler. For each call
 * serve checks the sender's user, then either builds introspection data or resolves the object
 * path to a registry id and forwards the call with paths swapped for ids, swapping them back in
 * the answer. The services and the path lookup share one registry, so an id from either means the
 * same object to both. Cell ids met during a call gather in m_cells, and serve releases them when
 * the call ends.
 */
#include "host/bus/script/ScriptBus.h"

#include <dbus/dbus.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <new>

#include "host/api/HostError.h"
#include "host/bus/Errors.h"
#include "host/bus/script/ArgCopy.h"
#include "host/bus/script/ScriptContract.h"
#include "host/bus/wire/BusError.h"
#include "host/bus/wire/Connection.h"
#include "host/bus/wire/LoopBinding.h"

namespace dvn::bus {
namespace {

constexpr char kIntrospectable[] = "org.freedesktop.DBus.Introspectable";
constexpr char kUnknownObject[] = "org.freedesktop.DBus.Error.UnknownObject";

// libdbus reports a failed append only by a false result, for want of memory. Throwing lets serve
// answer with an error instead of sending a half-built message.
void check(dbus_bool_t done) {
  if (!done) throw std::bad_alloc();
}

// D-Bus errors carry their text, by custom, as a first string argument. An error without one gives
// an empty text. The characters belong to the message, so they are copied into the result.
std::string errorText(const Message& reply) {
  const char* text = nullptr;
  DBusMessageIter args;
  if (dbus_message_iter_init(reply.get(), &args) &&
      dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_STRING) {
    dbus_message_iter_get_basic(&args, &text);
  }
  return text ? text : "";
}

}  // namespace

// The services and m_paths are built on *m_app and m_registry, so those two must stay declared
// before them in the class, and app must not be null.
ScriptBus::ScriptBus(api::ApplicationPtr app, QObject* parent)
    : QObject(parent),
      m_app(std::move(app)),
      m_services(ServiceScope{*m_app, m_registry, nullptr}),
      m_paths(*m_app, m_registry) {}

// Defined here because the header only declares Connection, and unique_ptr needs the whole type to
// delete it.
ScriptBus::~ScriptBus() = default;

bool ScriptBus::start(QString& error) {
  InitThreads();
  BusError failure;
  // A private connection is not shared with other users of libdbus in the process, so the name and
  // the handler set on it belong to the script tree alone.
  DBusConnection* raw = dbus_bus_get_private(DBUS_BUS_SESSION, &failure.error);
  if (!raw) {
    error = QStringLiteral("No session bus for scripts: %1").arg(failure.message());
    return false;
  }
  // libdbus ends the process by default when the session bus goes away; the host must outlive
  // that.
  dbus_connection_set_exit_on_disconnect(raw, FALSE);
  m_connection = std::make_unique<Connection>(raw);
  // Gives up the reference dbus_bus_get_private returned, which relies on Connection holding one
  // of its own.
  dbus_connection_unref(raw);
  m_raw = raw;
  // With DO_NOT_QUEUE a taken name is refused at once instead of waiting for its owner to leave.
  // That refusal is an ordinary reply that sets no error, hence the separate text for it below.
  const int owned =
      dbus_bus_request_name(m_raw, kScriptServiceName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &failure.error);
  if (owned != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    error = QStringLiteral("Cannot take %1: %2")
                .arg(kScriptServiceName,
                     dbus_error_is_set(&failure.error) ? failure.message() : "another owns it");
    m_connection.reset();
    return false;
  }
  // Installed only once the name is held, so a failed start serves nothing.
  m_connection->setHandler([this](const Message& call) { return serve(call); });
  return true;
}

// Asks the bus which user stands behind the sender's connection, a blocking round trip. A message
// without a sender and a failed lookup both count as refused.
bool ScriptBus::callerIsOwnUser(const char* sender) {
  if (!sender) return false;
  // A script's calls come one after another from one connection: its answer is kept.
  if (m_lastCaller == sender) return m_lastCallerAdmitted;
  BusError failure;
  const unsigned long uid = dbus_bus_get_unix_user(m_raw, sender, &failure.error);
  // The bus does not reuse a unique name while it runs, so the kept answer cannot pass to another
  // connection. A refusal is kept as well.
  m_lastCaller = sender;
  m_lastCallerAdmitted = !dbus_error_is_set(&failure.error) && uid == ::getuid();
  return m_lastCallerAdmitted;
}

// Exceptions from resolving, introspecting or forwarding end here as error replies: a HostError
// keeps its own code, others become Failed.
Message ScriptBus::serve(const Message& call) {
  if (!callerIsOwnUser(dbus_message_get_sender(call.get()))) {
    return Message::ErrorTo(call, kAccessDenied, "The host serves its own user only");
  }
  const bool introspection = dbus_message_is_method_call(call.get(), kIntrospectable, "Introspect");
  Message reply;
  try {
    if (introspection) {
      reply = introspect(call);
    } else {
      // Resolving a cell's path registers the cell, so its id is noted for release at once.
      // Folders exist only to be introspected; other calls to them get the same answer as an
      // unknown path.
      const ScriptObject target = m_paths.resolve(call.path());
      if (target.kind == "Cell") m_cells.push_back(target.id);
      reply =
          target.kind.empty() || target.kind == "Folder"
              ? Message::ErrorTo(call, kUnknownObject, std::string("No object at ") + call.path())
              : forward(call, target);
    }
  } catch (const api::HostError& failure) {
    reply = Message::ErrorTo(call, ErrorName(failure.code()), failure.what());
  } catch (const std::exception& failure) {
    reply = Message::ErrorTo(call, ErrorName(api::ErrorCode::Failed), failure.what());
  }
  // Runs after the catches, so cells noted before a failure are released too. It must also come
  // after forward, which still reads cells from the registry to build their paths. Scripts hold a
  // cell by its path, so they lose nothing.
  for (const std::uint64_t cell : m_cells) m_registry.releaseCell(cell);
  m_cells.clear();
  if (!introspection && !reply.isError()) emit served();
  return reply;
}

// A path with no object is not an error here: its kind is empty, so the answer lists just the
// Introspectable interface and no children.
Message ScriptBus::introspect(const Message& call) {
  const std::string path = call.path();
  const ScriptObject target = m_paths.resolve(path);
  if (target.kind == "Cell") m_cells.push_back(target.id);
  const std::vector<const ContractInterface*> interfaces = ServedInterfaces(target.kind);
  const std::string xml = IntrospectionXml(interfaces, m_paths.children(path));
  Message reply = Message::ReturnTo(call);
  const char* text = xml.c_str();
  check(dbus_message_append_args(reply.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID));
  return reply;
}

// D-Bus lets a caller omit the interface. Then the first served interface with that member wins:
// at a page, Page is tried before Shapes. A named interface must match exactly.
const ContractInterface* ScriptBus::interfaceFor(const std::string& kind,
                                                 const Message& call) const {
  const char* wanted = call.interface();
  for (const ContractInterface* interface : ServedInterfaces(kind)) {
    if (*wanted && interface->name != wanted) continue;
    if (ServedMethod(*interface, call.member())) return interface;
  }
  return nullptr;
}

Message ScriptBus::forward(const Message& call, const ScriptObject& target) {
  const ContractInterface* interface = interfaceFor(target.kind, call);
  if (!interface) {
    return Message::ErrorTo(call, kUnknownMethod,
                            std::string("No method ") + call.member() + " at " + call.path());
  }
  const ContractMethod& method = *ServedMethod(*interface, call.member());
  const std::string signature = ScriptSignature(method.in);
  // This check is what lets appendIn read each argument by its contract type without testing it
  // again. It also makes a call without arguments agree with an empty method.in.
  if (signature != call.signature()) {
    return Message::ErrorTo(
        call, kInvalidArgs,
        method.name + " takes (" + signature + "), not (" + call.signature() + ")");
  }
  Message peerCall = Message::MethodCall(interface->peerPath.c_str(), interface->name.c_str(),
                                         method.name.c_str());
  // Answers name the serial of their call; this call is never sent, so any serial will do.
  dbus_message_set_serial(peerCall.get(), 1);
  DBusMessageIter from;
  DBusMessageIter to;
  dbus_message_iter_init_append(peerCall.get(), &to);
  // The path already named the object; the services expect its id as the leading argument.
  if (interface->hasSelf) check(dbus_message_iter_append_basic(&to, DBUS_TYPE_UINT64, &target.id));
  dbus_message_iter_init(call.get(), &from);
  // Both iterators move in step, one call argument for each contract argument. The id appended
  // above is not in method.in.
  for (const ContractArg& arg : method.in) {
    appendIn(arg, from, to);
    dbus_message_iter_next(&from);
  }
  const Message reply = m_services.table().handle(peerCall);
  // The services' error answers peerCall, so its name and text are copied onto a new error that
  // answers the script's call.
  if (reply.isError()) {
    return Message::ErrorTo(call, dbus_message_get_error_name(reply.get()), errorText(reply));
  }
  Message answer = Message::ReturnTo(call);
  dbus_message_iter_init(reply.get(), &from);
  dbus_message_iter_init_append(answer.get(), &to);
  // The services must reply in the order and types of method.out, since appendOut reads by them.
  for (const ContractArg& arg : method.out) {
    appendOut(arg, from, to);
    dbus_message_iter_next(&from);
  }
  return answer;
}

// Turns a path argument into an id, 0 for "/". A path of the wrong kind, or with no object, throws
// NotFound and so ends the whole call. A cell is noted before the kind is compared, so a mismatch
// still releases it.
std::uint64_t ScriptBus::idAt(const char* path, const std::string& kind) {
  if (std::strcmp(path, "/") == 0) return 0;
  const ScriptObject object = m_paths.resolve(path);
  if (object.kind == "Cell") m_cells.push_back(object.id);
  if (object.kind != ObjectKind(kind)) {
    throw api::HostError(api::ErrorCode::NotFound, std::string("No ") + kind + " at " + path);
  }
  return object.id;
}

// Copies one argument, replacing object paths by ids: an array holding a shape's path and "/"
// becomes that shape's id and 0. An empty array stays an empty array of ids.
void ScriptBus::appendIn(const ContractArg& arg, DBusMessageIter& from, DBusMessageIter& to) {
  const std::string type = ScriptType(arg);
  if (type == "o") {
    const char* path = nullptr;
    dbus_message_iter_get_basic(&from, &path);
    const std::uint64_t id = idAt(path, arg.object);
    check(dbus_message_iter_append_basic(&to, DBUS_TYPE_UINT64, &id));
  } else if (type == "ao") {
    DBusMessageIter paths;
    DBusMessageIter ids;
    dbus_message_iter_recurse(&from, &paths);
    check(dbus_message_iter_open_container(&to, DBUS_TYPE_ARRAY, "t", &ids));
    for (; dbus_message_iter_get_arg_type(&paths) == DBUS_TYPE_OBJECT_PATH;
         dbus_message_iter_next(&paths)) {
      const char* path = nullptr;
      dbus_message_iter_get_basic(&paths, &path);
      const std::uint64_t id = idAt(path, arg.object);
      check(dbus_message_iter_append_basic(&ids, DBUS_TYPE_UINT64, &id));
    }
    check(dbus_message_iter_close_container(&to, &ids));
  } else {
    CopyValue(from, to);
  }
}

// The reverse of appendIn: ids in the services' reply become paths, and 0 becomes "/". A
// "Selection" is located as shapes.
void ScriptBus::appendOut(const ContractArg& arg, DBusMessageIter& from, DBusMessageIter& to) {
  const std::string type = ScriptType(arg);
  const std::string kind = ObjectKind(arg.object);
  const auto appendPath = [&](DBusMessageIter& into, std::uint64_t id) {
    // Noted before locate, which may throw, so the id is released either way.
    if (kind == "Cell") m_cells.push_back(id);
    const std::string path = m_paths.locate(kind, id);
    const char* text = path.c_str();
    check(dbus_message_iter_append_basic(&into, DBUS_TYPE_OBJECT_PATH, &text));
  };
  if (type == "o") {
    dbus_uint64_t id = 0;
    dbus_message_iter_get_basic(&from, &id);
    appendPath(to, id);
  } else if (type == "ao") {
    DBusMessageIter ids;
    DBusMessageIter paths;
    dbus_message_iter_recurse(&from, &ids);
    check(dbus_message_iter_open_container(&to, DBUS_TYPE_ARRAY, "o", &paths));
    for (; dbus_message_iter_get_arg_type(&ids) == DBUS_TYPE_UINT64; dbus_message_iter_next(&ids)) {
      dbus_uint64_t id = 0;
      dbus_message_iter_get_basic(&ids, &id);
      appendPath(paths, id);
    }
    check(dbus_message_iter_close_container(&to, &paths));
  } else {
    CopyValue(from, to);
  }
}

}  // namespace dvn::bus
