#include "host/bus/service/ShapeService.h"

#include "ShapeAdaptor.h"
#include "host/api/Shape.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {
namespace {

std::vector<api::SRC> ToSrc(const WireSrcList& cells) {
  std::vector<api::SRC> result;
  result.reserve(cells.size());
  for (const WireSrc& cell : cells) result.push_back({cell.section, cell.row, cell.cell});
  return result;
}

}  // namespace

ShapeService::ShapeService(PeerSession& session) : ServiceBase(session) {
  new ShapeAdaptor(this);
}

QString ShapeService::path() {
  return ObjectPath(ShapeAdaptor::staticMetaObject);
}

int ShapeService::ID(qulonglong shape) {
  return serve([&] { return registry().shape(shape)->ID(); });
}

QString ShapeService::Name(qulonglong shape) {
  return serve([&] { return ToQt(registry().shape(shape)->Name()); });
}

void ShapeService::SetName(qulonglong shape, const QString& name) {
  serve([&] { registry().shape(shape)->SetName(ToStd(name)); });
}

bool ShapeService::OneD(qulonglong shape) {
  return serve([&] { return registry().shape(shape)->OneD(); });
}

bool ShapeService::IsGroup(qulonglong shape) {
  return serve([&] { return registry().shape(shape)->IsGroup(); });
}

qulonglong ShapeService::Parent(qulonglong shape) {
  return serve([&] { return registry().add(registry().shape(shape)->Parent()); });
}

QString ShapeService::Style(qulonglong shape) {
  return serve([&] { return ToQt(registry().shape(shape)->Style()); });
}

void ShapeService::SetStyle(qulonglong shape, const QString& styleName) {
  serve([&] { registry().shape(shape)->SetStyle(ToStd(styleName)); });
}

QString ShapeService::Text(qulonglong shape) {
  return serve([&] { return ToQt(registry().shape(shape)->Text()); });
}

void ShapeService::SetText(qulonglong shape, const QString& text) {
  serve([&] { registry().shape(shape)->SetText(ToStd(text)); });
}

qulonglong ShapeService::Duplicate(qulonglong shape) {
  return serve([&] { return registry().add(registry().shape(shape)->Duplicate()); });
}

void ShapeService::Delete(qulonglong shape) {
  serve([&] { registry().shape(shape)->Delete(); });
}

void ShapeService::SendToBack(qulonglong shape) {
  serve([&] { registry().shape(shape)->SendToBack(); });
}

void ShapeService::BringToFront(qulonglong shape) {
  serve([&] { registry().shape(shape)->BringToFront(); });
}

void ShapeService::ResizeAsUser(qulonglong shape, double width, double height) {
  serve([&] { registry().shape(shape)->ResizeAsUser(width, height); });
}

void ShapeService::MoveAsUser(qulonglong shape, double pinX, double pinY) {
  serve([&] { registry().shape(shape)->MoveAsUser(pinX, pinY); });
}

qulonglong ShapeService::Cells(qulonglong shape, const QString& name) {
  return serve([&] { return registry().add(registry().shape(shape)->Cells(ToStd(name))); });
}

qulonglong ShapeService::CellsSRC(qulonglong shape, int section, int row, int cell) {
  return serve(
      [&] { return registry().add(registry().shape(shape)->CellsSRC(section, row, cell)); });
}

bool ShapeService::CellExists(qulonglong shape, const QString& name, int flags) {
  return serve([&] { return registry().shape(shape)->CellExists(ToStd(name), flags); });
}

bool ShapeService::SectionExists(qulonglong shape, int section, int flags) {
  return serve([&] { return registry().shape(shape)->SectionExists(section, flags); });
}

int ShapeService::AddSection(qulonglong shape, int section) {
  return serve([&] { return registry().shape(shape)->AddSection(section); });
}

int ShapeService::AddRow(qulonglong shape, int section, int row, int tag) {
  return serve([&] { return registry().shape(shape)->AddRow(section, row, tag); });
}

int ShapeService::AddNamedRow(qulonglong shape, int section, const QString& name, int tag) {
  return serve([&] { return registry().shape(shape)->AddNamedRow(section, ToStd(name), tag); });
}

void ShapeService::DeleteRow(qulonglong shape, int section, int row) {
  serve([&] { registry().shape(shape)->DeleteRow(section, row); });
}

void ShapeService::DeleteSection(qulonglong shape, int section) {
  serve([&] { registry().shape(shape)->DeleteSection(section); });
}

int ShapeService::RowCount(qulonglong shape, int section) {
  return serve([&] { return registry().shape(shape)->RowCount(section); });
}

void ShapeService::SetFormulas(qulonglong shape, const WireSrcList& cells,
                               const QStringList& formulas, int flags) {
  serve([&] {
    std::vector<std::string> texts;
    texts.reserve(formulas.size());
    for (const QString& formula : formulas) texts.push_back(ToStd(formula));
    registry().shape(shape)->SetFormulas(ToSrc(cells), texts, flags);
  });
}

WireResultList ShapeService::GetResults(qulonglong shape, const WireSrcList& cells, int flags,
                                        const QList<int>& units) {
  return serve([&] {
    const std::vector<api::CellResult> results = registry().shape(shape)->GetResults(
        ToSrc(cells), flags, std::vector<int>(units.begin(), units.end()));
    WireResultList wire;
    wire.reserve(static_cast<qsizetype>(results.size()));
    for (const api::CellResult& result : results) wire.append({result.number, ToQt(result.text)});
    return wire;
  });
}

void ShapeService::DoubleClick(qulonglong shape) {
  serve([&] { registry().shape(shape)->DoubleClick(); });
}

}  // namespace dvn::bus
