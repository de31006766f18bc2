#include "host/bus/service/CellService.h"

#include "CellAdaptor.h"
#include "host/api/Cell.h"
#include "host/bus/Names.h"
#include "host/bus/Strings.h"

namespace dvn::bus {

CellService::CellService(PeerSession& session) : ServiceBase(session) {
  new CellAdaptor(this);
}

QString CellService::path() {
  return ObjectPath(CellAdaptor::staticMetaObject);
}

QString CellService::Name(qulonglong cell) {
  return serve([&] { return ToQt(registry().cell(cell)->Name()); });
}

QString CellService::Formula(qulonglong cell) {
  return serve([&] { return ToQt(registry().cell(cell)->Formula()); });
}

void CellService::SetFormula(qulonglong cell, const QString& formula) {
  serve([&] { registry().cell(cell)->SetFormula(ToStd(formula)); });
}

void CellService::SetFormulaForce(qulonglong cell, const QString& formula) {
  serve([&] { registry().cell(cell)->SetFormulaForce(ToStd(formula)); });
}

double CellService::ResultIU(qulonglong cell) {
  return serve([&] { return registry().cell(cell)->ResultIU(); });
}

double CellService::Result(qulonglong cell, int units) {
  return serve([&] { return registry().cell(cell)->Result(units); });
}

QString CellService::ResultStr(qulonglong cell, int units) {
  return serve([&] { return ToQt(registry().cell(cell)->ResultStr(units)); });
}

void CellService::SetResult(qulonglong cell, double value, int units) {
  serve([&] { registry().cell(cell)->SetResult(value, units); });
}

int CellService::Row(qulonglong cell) {
  return serve([&] { return registry().cell(cell)->Row(); });
}

QString CellService::RowName(qulonglong cell) {
  return serve([&] { return ToQt(registry().cell(cell)->RowName()); });
}

void CellService::SetRowName(qulonglong cell, const QString& name) {
  serve([&] { registry().cell(cell)->SetRowName(ToStd(name)); });
}

qulonglong CellService::Shape(qulonglong cell) {
  return serve([&] { return registry().add(registry().cell(cell)->Shape()); });
}

void CellService::Release(const QList<qulonglong>& cells) {
  for (const qulonglong cell : cells) registry().releaseCell(cell);
}

}  // namespace dvn::bus
