#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QDir>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "host/bus/proxy/SinkEndpoint.h"
#include "host/bus/service/ServiceTable.h"
#include "host/model/Engine.h"

// The XML files are the contract: the methods both ends serve are exactly the ones they list.
namespace dvn::bus::test {
namespace {

// Name, arguments' signature, result's signature.
using Method = std::tuple<std::string, std::string, std::string>;
using Methods = std::map<std::string, std::set<Method>>;  // by interface

void AddXml(const QString& file, Methods& methods) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(file.toLocal8Bit().constData())) << file.toStdString();
  for (const auto& interface : document.select_nodes("/node/interface")) {
    auto& entries = methods[interface.node().attribute("name").value()];
    for (const pugi::xml_node method : interface.node().children("method")) {
      std::string in;
      std::string out;
      for (const pugi::xml_node arg : method.children("arg")) {
        (arg.attribute("direction").value() == std::string("out") ? out : in) +=
            arg.attribute("type").value();
      }
      entries.emplace(method.attribute("name").value(), in, out);
    }
  }
}

void AddTable(const DispatchTable& table, Methods& methods) {
  for (const DispatchTable::Method& method : table.methods()) {
    methods[method.interface->name].emplace(method.name, method.in, method.out);
  }
}

TEST(ContractTest, TheServedMethodsAreThoseOfTheXml) {
  Methods described;
  const QDir folder(QStringLiteral(DVN_BUS_XML_DIR));
  for (const QString& file : folder.entryList({QStringLiteral("*.xml")})) {
    // The host's object on the session bus is served by QtDBus from its own adaptor.
    if (file != QLatin1String("org.drawvane.Host.xml")) AddXml(folder.filePath(file), described);
  }
  ASSERT_FALSE(described.empty());

  const api::ApplicationPtr engine = model::CreateApplication();
  Registry registry;
  const ServiceTable services(ServiceScope{*engine, registry, nullptr});
  SinkEndpoint sinks;
  DispatchTable sinkTable;
  sinks.bind(sinkTable);
  Methods served;
  AddTable(services.table(), served);
  AddTable(sinkTable, served);

  EXPECT_EQ(served, described);
}

}  // namespace
}  // namespace dvn::bus::test
