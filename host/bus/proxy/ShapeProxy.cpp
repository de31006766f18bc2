#include "host/bus/proxy/ShapeProxy.h"

#include "host/api/HostError.h"
#include "host/bus/WireTypes.h"
#include "host/bus/proxy/CellProxy.h"
#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {

std::uint64_t ShapeProxy::IdOn(const HostLink& link, const api::ShapePtr& shape) {
  if (!shape) return 0;
  const auto* proxy = dynamic_cast<const ShapeProxy*>(shape.get());
  if (!proxy || proxy->m_link.get() != &link) {
    throw api::HostError(api::ErrorCode::BadArgument, "The shape belongs to another host");
  }
  return proxy->m_id;
}

int ShapeProxy::ID() {
  return m_link->call<int>(kShape, "ID", m_id);
}

std::string ShapeProxy::Name() {
  return m_link->call<std::string>(kShape, "Name", m_id);
}

void ShapeProxy::SetName(const std::string& name) {
  m_link->call(kShape, "SetName", m_id, name);
}

bool ShapeProxy::OneD() {
  return m_link->call<bool>(kShape, "OneD", m_id);
}

bool ShapeProxy::IsGroup() {
  return m_link->call<bool>(kShape, "IsGroup", m_id);
}

api::ShapePtr ShapeProxy::Parent() {
  return ProxyOf<ShapeProxy>(m_link, m_link->call<std::uint64_t>(kShape, "Parent", m_id));
}

std::string ShapeProxy::Style() {
  return m_link->call<std::string>(kShape, "Style", m_id);
}

void ShapeProxy::SetStyle(const std::string& styleName) {
  m_link->call(kShape, "SetStyle", m_id, styleName);
}

api::ShapesPtr ShapeProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

std::string ShapeProxy::Text() {
  return m_link->call<std::string>(kShape, "Text", m_id);
}

void ShapeProxy::SetText(const std::string& text) {
  m_link->call(kShape, "SetText", m_id, text);
}

api::ShapePtr ShapeProxy::Duplicate() {
  return ProxyOf<ShapeProxy>(m_link, m_link->call<std::uint64_t>(kShape, "Duplicate", m_id));
}

void ShapeProxy::Delete() {
  m_link->call(kShape, "Delete", m_id);
}

void ShapeProxy::SendToBack() {
  m_link->call(kShape, "SendToBack", m_id);
}

void ShapeProxy::BringToFront() {
  m_link->call(kShape, "BringToFront", m_id);
}

void ShapeProxy::ResizeAsUser(double width, double height) {
  m_link->call(kShape, "ResizeAsUser", m_id, width, height);
}

void ShapeProxy::MoveAsUser(double pinX, double pinY) {
  m_link->call(kShape, "MoveAsUser", m_id, pinX, pinY);
}

api::CellPtr ShapeProxy::Cells(const std::string& name) {
  return ProxyOf<CellProxy>(m_link, m_link->call<std::uint64_t>(kShape, "Cells", m_id, name));
}

api::CellPtr ShapeProxy::CellsSRC(int section, int row, int cell) {
  return ProxyOf<CellProxy>(
      m_link, m_link->call<std::uint64_t>(kShape, "CellsSRC", m_id, section, row, cell));
}

bool ShapeProxy::CellExists(const std::string& name, int flags) {
  return m_link->call<bool>(kShape, "CellExists", m_id, name, flags);
}

bool ShapeProxy::SectionExists(int section, int flags) {
  return m_link->call<bool>(kShape, "SectionExists", m_id, section, flags);
}

int ShapeProxy::AddSection(int section) {
  return m_link->call<int>(kShape, "AddSection", m_id, section);
}

int ShapeProxy::AddRow(int section, int row, int tag) {
  return m_link->call<int>(kShape, "AddRow", m_id, section, row, tag);
}

int ShapeProxy::AddNamedRow(int section, const std::string& name, int tag) {
  return m_link->call<int>(kShape, "AddNamedRow", m_id, section, name, tag);
}

void ShapeProxy::DeleteRow(int section, int row) {
  m_link->call(kShape, "DeleteRow", m_id, section, row);
}

void ShapeProxy::DeleteSection(int section) {
  m_link->call(kShape, "DeleteSection", m_id, section);
}

int ShapeProxy::RowCount(int section) {
  return m_link->call<int>(kShape, "RowCount", m_id, section);
}

void ShapeProxy::SetFormulas(const std::vector<api::SRC>& cells,
                             const std::vector<std::string>& formulas, int flags) {
  m_link->call(kShape, "SetFormulas", m_id, cells, formulas, flags);
}

std::vector<api::CellResult> ShapeProxy::GetResults(const std::vector<api::SRC>& cells, int flags,
                                                    const std::vector<int>& units) {
  return m_link->call<std::vector<WireResult>>(kShape, "GetResults", m_id, cells, flags, units);
}

void ShapeProxy::DoubleClick() {
  m_link->call(kShape, "DoubleClick", m_id);
}

}  // namespace dvn::bus
