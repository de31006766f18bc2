#include "host/bus/proxy/CellProxy.h"

#include "CellInterface.h"
#include "host/bus/Strings.h"
#include "host/bus/proxy/ShapeProxy.h"

namespace dvn::bus {

CellProxy::~CellProxy() {
  m_link->releaseCell(m_id);
}

std::string CellProxy::Name() {
  return ToStd(Await(m_link->cell().Name(m_id)));
}

std::string CellProxy::Formula() {
  return ToStd(Await(m_link->cell().Formula(m_id)));
}

void CellProxy::SetFormula(const std::string& formula) {
  Await(m_link->cell().SetFormula(m_id, ToQt(formula)));
}

void CellProxy::SetFormulaForce(const std::string& formula) {
  Await(m_link->cell().SetFormulaForce(m_id, ToQt(formula)));
}

double CellProxy::ResultIU() {
  return Await(m_link->cell().ResultIU(m_id));
}

double CellProxy::Result(int units) {
  return Await(m_link->cell().Result(m_id, units));
}

std::string CellProxy::ResultStr(int units) {
  return ToStd(Await(m_link->cell().ResultStr(m_id, units)));
}

void CellProxy::SetResult(double value, int units) {
  Await(m_link->cell().SetResult(m_id, value, units));
}

int CellProxy::Row() {
  return Await(m_link->cell().Row(m_id));
}

std::string CellProxy::RowName() {
  return ToStd(Await(m_link->cell().RowName(m_id)));
}

void CellProxy::SetRowName(const std::string& name) {
  Await(m_link->cell().SetRowName(m_id, ToQt(name)));
}

api::ShapePtr CellProxy::Shape() {
  return ProxyOf<ShapeProxy>(m_link, Await(m_link->cell().Shape(m_id)));
}

}  // namespace dvn::bus
