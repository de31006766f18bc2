/*
 * Derives the script side of the contract from the built-in catalog: which interfaces each kind of
 * object serves, which methods, and with what types. Introspection and call dispatch both go
 * through ServedInterfaces, ServedMethod and ScriptType, so what a script reads about an object is
 * what it can call.
 */
#include "host/bus/script/ScriptContract.h"

#include <map>

namespace dvn::bus {
namespace {

// The order within a row counts: a call that names no interface goes to the first one having the
// member. Folders and unknown paths have no row and so serve nothing.
const std::map<std::string, std::vector<std::string>>& interfacesByKind() {
  static const std::map<std::string, std::vector<std::string>> table = {
      {"Application", {"Application", "Documents"}},
      {"Document", {"Document", "Pages", "Masters", "Styles"}},
      {"Page", {"Page", "Shapes"}},
      {"Master", {"Master", "Shapes"}},
      {"Shape", {"Shape", "Shapes"}},
      {"Cell", {"Cell"}},
      {"Window", {"Window"}},
  };
  return table;
}

// One pass over the text, so the ampersand of an entity just written is not escaped again.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
  return out;
}

void appendArgs(std::string& xml, const std::vector<ContractArg>& args, const char* direction) {
  for (const ContractArg& arg : args) {
    xml += "      <arg name=\"" + escaped(arg.name) + "\" type=\"" + ScriptType(arg) +
           "\" direction=\"" + direction + "\"/>\n";
  }
}

}  // namespace

// A name the catalog lacks is skipped, leaving the object with its other interfaces. The pointers
// refer into the built-in catalog and are not owned by the caller.
std::vector<const ContractInterface*> ServedInterfaces(const std::string& kind) {
  std::vector<const ContractInterface*> served;
  const auto entry = interfacesByKind().find(kind);
  if (entry == interfacesByKind().end()) return served;
  for (const std::string& name : entry->second) {
    const ContractInterface* interface = ContractCatalog::BuiltIn().find("org.drawvane." + name);
    if (interface) served.push_back(interface);
  }
  return served;
}

const ContractMethod* ServedMethod(const ContractInterface& interface, const std::string& member) {
  // Scripts never see cell ids, and ScriptBus releases them itself after each call.
  if (interface.name == "org.drawvane.Cell" && member == "Release") return nullptr;
  return interface.find(member);
}

std::string ObjectKind(const std::string& annotation) {
  return annotation == "Selection" ? "Shape" : annotation;
}

// With object "Page", "t" becomes "o"; with "Selection", "at" becomes "ao". A plain "t" with no
// object stays a number, and other types pass unchanged.
std::string ScriptType(const ContractArg& arg) {
  if (arg.object.empty()) return arg.type;
  if (arg.type == "t") return "o";
  if (arg.type == "at") return "ao";
  return arg.type;
}

// Joins the types without separators, as D-Bus writes signatures: a page id and a string give
// "os", no arguments give "".
std::string ScriptSignature(const std::vector<ContractArg>& args) {
  std::string signature;
  for (const ContractArg& arg : args) signature += ScriptType(arg);
  return signature;
}

// Introspectable is written out by hand because ScriptBus answers it itself.
std::string IntrospectionXml(const std::vector<const ContractInterface*>& interfaces,
                             const std::vector<std::string>& children) {
  std::string xml =
      "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
      " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n"
      "<node>\n"
      "  <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
      "    <method name=\"Introspect\">\n"
      "      <arg name=\"xml_data\" type=\"s\" direction=\"out\"/>\n"
      "    </method>\n"
      "  </interface>\n";
  for (const ContractInterface* interface : interfaces) {
    xml += "  <interface name=\"" + interface->name + "\">\n";
    for (const ContractMethod& method : interface->methods) {
      if (!ServedMethod(*interface, method.name)) continue;
      xml += "    <method name=\"" + escaped(method.name) + "\">\n";
      appendArgs(xml, method.in, "in");
      appendArgs(xml, method.out, "out");
      xml += "    </method>\n";
    }
    xml += "  </interface>\n";
  }
  // Child names need no escaping: ScriptPaths makes them from fixed words and decimal numbers.
  for (const std::string& child : children) xml += "  <node name=\"" + child + "\"/>\n";
  return xml + "</node>\n";
}

}  // namespace dvn::bus
