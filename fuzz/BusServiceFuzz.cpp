// The host's bus service fed arbitrary calls: any method of the contract, with arguments of its
// signature or of a wrong one, on objects the calls before handed out or never did. Every call
// is answered, and nothing crashes. Methods that reach files or other processes are left out.
#include <dbus/dbus.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "host/api/Application.h"
#include "host/api/Documents.h"
#include "host/bus/service/Registry.h"
#include "host/bus/service/ServiceTable.h"
#include "host/bus/wire/Marshal.h"
#include "host/bus/wire/Message.h"
#include "host/model/Engine.h"

namespace {

using dvn::bus::DispatchTable;
using dvn::bus::Message;

// Reads the fuzz input front to back; zeros once it is used up.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  bool empty() const { return m_size == 0; }
  std::uint8_t byte() {
    if (m_size == 0) return 0;
    --m_size;
    return *m_data++;
  }
  std::string text() {
    const std::size_t length = std::min<std::size_t>(byte(), m_size);
    std::string out(reinterpret_cast<const char*>(m_data), length);
    m_data += length;
    m_size -= length;
    return out;
  }
  double number() {
    static constexpr double kNumbers[] = {0, 1, -1, 0.5, 1e300, -1e-300, 1e15, 2147483648.0};
    const std::uint8_t b = byte();
    return b < 8 ? kNumbers[b] : static_cast<double>(static_cast<std::int8_t>(b));
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
};

bool reachesOutside(const DispatchTable::Method& method) {
  static constexpr std::string_view kLeftOut[] = {
      "Save", "SaveAs", "Open", "OpenEx", "OpenFiles", "AddAdvise", "PeerAddress", "DvnEventProc"};
  const std::string_view name = method.name;
  if (std::string_view(method.interface->name) == "org.drawvane.Documents" && name == "Add") {
    return true;  // a template is a file
  }
  return std::find(std::begin(kLeftOut), std::end(kLeftOut), name) != std::end(kLeftOut);
}

void appendBasic(DBusMessageIter& out, char type, Input& input) {
  switch (type) {
    case 's':
      dvn::bus::Wire<std::string>::append(out, input.text());
      break;
    case 'b':
      dvn::bus::Wire<bool>::append(out, input.byte() & 1);
      break;
    case 'n':
      dvn::bus::Wire<std::int16_t>::append(out, static_cast<std::int16_t>(input.byte() - 64));
      break;
    case 'i':
      dvn::bus::Wire<std::int32_t>::append(out, static_cast<std::int32_t>(input.byte()) - 64);
      break;
    case 't':
      dvn::bus::Wire<std::uint64_t>::append(out, input.byte() % 32);  // ids handed out are small
      break;
    default:
      dvn::bus::Wire<double>::append(out, input.number());
      break;
  }
}

// A value of the complete type `type` stands at: arrays get a few items.
void appendValue(DBusMessageIter& out, DBusSignatureIter& type, Input& input) {
  const int code = dbus_signature_iter_get_current_type(&type);
  if (code != DBUS_TYPE_ARRAY && code != DBUS_TYPE_STRUCT) {
    appendBasic(out, static_cast<char>(code), input);
    return;
  }
  DBusSignatureIter inner;
  dbus_signature_iter_recurse(&type, &inner);
  char* item = code == DBUS_TYPE_ARRAY ? dbus_signature_iter_get_signature(&inner) : nullptr;
  DBusMessageIter container;
  dbus_message_iter_open_container(&out, code, item, &container);
  if (code == DBUS_TYPE_ARRAY) {
    for (int n = input.byte() % 4; n > 0; --n) appendValue(container, inner, input);
  } else {
    do appendValue(container, inner, input);
    while (dbus_signature_iter_next(&inner));
  }
  dbus_message_iter_close_container(&out, &container);
  dbus_free(item);
}

// Arguments of the method's signature; now and then of a wrong one.
void appendArguments(Message& call, std::string signature, Input& input) {
  if (input.byte() == 0xFF) signature = "sid";
  if (signature.empty()) return;
  DBusMessageIter out;
  dbus_message_iter_init_append(call.get(), &out);
  DBusSignatureIter type;
  dbus_signature_iter_init(&type, signature.c_str());
  do appendValue(out, type, input);
  while (dbus_signature_iter_next(&type));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const dvn::api::ApplicationPtr app = dvn::model::CreateApplication();
  app->Documents()->Open(DVN_SAMPLE_DRAWING);
  dvn::bus::Registry registry;
  dvn::bus::ServiceTable services(dvn::bus::ServiceScope{*app, registry, nullptr});
  std::vector<DispatchTable::Method> methods = services.table().methods();
  std::erase_if(methods, reachesOutside);
  std::sort(methods.begin(), methods.end(), [](const auto& a, const auto& b) {
    return std::pair<std::string_view, std::string_view>(a.interface->path, a.name) <
           std::pair<std::string_view, std::string_view>(b.interface->path, b.name);
  });

  Input input(data, size);
  for (int calls = 0; calls < 32 && !input.empty(); ++calls) {
    const DispatchTable::Method& method = methods[input.byte() % methods.size()];
    Message call = Message::MethodCall(method.interface->path, method.interface->name, method.name);
    dbus_message_set_serial(call.get(), static_cast<dbus_uint32_t>(calls + 1));  // as sent
    appendArguments(call, method.in, input);
    const Message reply = services.table().handle(call);
    FUZZ_CHECK(reply);
  }
  return 0;
}
