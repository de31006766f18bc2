/*
 * Builds a lookup of the bus interfaces from the XML descriptions in the program's resources.
 * BuiltIn feeds each file to read, which collects its interfaces and their methods, and find then
 * searches them by exact name. The readers share one XML stream, and each must leave it at the end
 * of its own element so that its caller continues with the next sibling.
 */
#include "host/bus/script/ContractCatalog.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace dvn::bus {
namespace {

constexpr char kObjectAnnotation[] = "org.drawvane.Object";
constexpr char kTargetAnnotation[] = "org.drawvane.Target";

std::string attribute(const QXmlStreamReader& xml, const char* name) {
  return xml.attributes().value(QLatin1String(name)).toString().toStdString();
}

std::string annotationValue(const QXmlStreamReader& xml, const char* name) {
  // An annotation of another name gives an empty string, as does one without a value.
  return attribute(xml, "name") == name ? attribute(xml, "value") : std::string();
}

// "org.drawvane.Shape" is served at "/Shape" on the peer connection.
std::string peerPathOf(const std::string& interface) {
  // In a name without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
  return "/" + interface.substr(interface.rfind('.') + 1);
}

// Reads <method> up to its end; the caller has read its start.
ContractMethod readMethod(QXmlStreamReader& xml) {
  ContractMethod method{attribute(xml, "name"), {}, {}};
  ContractArg* last = nullptr;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("arg")) {
      // An argument without a direction counts as input.
      auto& args = attribute(xml, "direction") == "out" ? method.out : method.in;
      args.push_back({attribute(xml, "name"), attribute(xml, "type"), {}});
      // Taken after push_back, which may move the elements, and used only before the next one is
      // added.
      last = &args.back();
      while (xml.readNextStartElement()) {
        last->object = annotationValue(xml, kObjectAnnotation);
        xml.skipCurrentElement();
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  return method;
}

ContractInterface readInterface(QXmlStreamReader& xml) {
  ContractInterface interface;
  interface.name = attribute(xml, "name");
  interface.peerPath = peerPathOf(interface.name);
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("method")) {
      interface.methods.push_back(readMethod(xml));
    } else {
      if (xml.name() == QLatin1String("annotation")) {
        interface.hasSelf =
            annotationValue(xml, kTargetAnnotation).find("$self") != std::string::npos;
      }
      xml.skipCurrentElement();
    }
  }
  // Done after the loop, since the annotation may follow the methods. The first input names the
  // target object, so inputs (id, index) become (index); a method without inputs is left as it is.
  if (interface.hasSelf) {
    for (ContractMethod& method : interface.methods) {
      if (!method.in.empty()) method.in.erase(method.in.begin());
    }
  }
  return interface;
}

}  // namespace

const ContractMethod* ContractInterface::find(std::string_view member) const {
  for (const ContractMethod& method : methods) {
    if (method.name == member) return &method;
  }
  return nullptr;
}

const ContractCatalog& ContractCatalog::BuiltIn() {
  // Filled on first use and kept until the program ends; a file that can't be opened is skipped.
  static const ContractCatalog catalog = [] {
    ContractCatalog read;
    const QDir folder(QStringLiteral(":/bus/xml"));
    for (const QString& name : folder.entryList({QStringLiteral("*.xml")})) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly)) read.read(file.readAll());
    }
    return read;
  }();
  return catalog;
}

void ContractCatalog::read(const QByteArray& text) {
  QXmlStreamReader xml(text);
  // Held back until the whole file has parsed, so a malformed file adds none of its interfaces.
  std::vector<ContractInterface> found;
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("node")) return;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("interface")) {
      found.push_back(readInterface(xml));
    } else {
      xml.skipCurrentElement();
    }
  }
  // The loop above also stops at a parse error, so its end alone doesn't show that the file was
  // complete.
  if (xml.hasError()) return;
  for (ContractInterface& interface : found) m_interfaces.push_back(std::move(interface));
}

const ContractInterface* ContractCatalog::find(std::string_view name) const {
  for (const ContractInterface& interface : m_interfaces) {
    // If two files describe the same interface, the one read first is returned.
    if (interface.name == name) return &interface;
  }
  return nullptr;
}

}  // namespace dvn::bus
