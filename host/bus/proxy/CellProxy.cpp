#include "host/bus/proxy/CellProxy.h"

#include "host/bus/proxy/ShapeProxy.h"

namespace dvn::bus {

CellProxy::~CellProxy() {
  m_link->releaseCell(m_id);
}

std::string CellProxy::Name() {
  return m_link->call<std::string>(kCell, "Name", m_id);
}

std::string CellProxy::Formula() {
  return m_link->call<std::string>(kCell, "Formula", m_id);
}

void CellProxy::SetFormula(const std::string& formula) {
  m_link->call(kCell, "SetFormula", m_id, formula);
}

void CellProxy::SetFormulaForce(const std::string& formula) {
  m_link->call(kCell, "SetFormulaForce", m_id, formula);
}

double CellProxy::ResultIU() {
  return m_link->call<double>(kCell, "ResultIU", m_id);
}

double CellProxy::Result(int units) {
  return m_link->call<double>(kCell, "Result", m_id, units);
}

std::string CellProxy::ResultStr(int units) {
  return m_link->call<std::string>(kCell, "ResultStr", m_id, units);
}

void CellProxy::SetResult(double value, int units) {
  m_link->call(kCell, "SetResult", m_id, value, units);
}

int CellProxy::Row() {
  return m_link->call<int>(kCell, "Row", m_id);
}

std::string CellProxy::RowName() {
  return m_link->call<std::string>(kCell, "RowName", m_id);
}

void CellProxy::SetRowName(const std::string& name) {
  m_link->call(kCell, "SetRowName", m_id, name);
}

api::ShapePtr CellProxy::Shape() {
  return ProxyOf<ShapeProxy>(m_link, m_link->call<std::uint64_t>(kCell, "Shape", m_id));
}

}  // namespace dvn::bus
