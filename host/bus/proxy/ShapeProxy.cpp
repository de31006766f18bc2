#include "host/bus/proxy/ShapeProxy.h"

#include <QStringList>

#include "ShapeInterface.h"
#include "host/api/HostError.h"
#include "host/bus/Strings.h"
#include "host/bus/WireTypes.h"
#include "host/bus/proxy/CellProxy.h"
#include "host/bus/proxy/ShapesProxy.h"

namespace dvn::bus {
namespace {

WireSrcList ToWire(const std::vector<api::SRC>& cells) {
  WireSrcList wire;
  wire.reserve(static_cast<qsizetype>(cells.size()));
  for (const api::SRC& cell : cells) wire.append({cell.section, cell.row, cell.cell});
  return wire;
}

}  // namespace

quint64 ShapeProxy::IdOn(const HostLink& link, const api::ShapePtr& shape) {
  if (!shape) return 0;
  const auto* proxy = dynamic_cast<const ShapeProxy*>(shape.get());
  if (!proxy || proxy->m_link.get() != &link) {
    throw api::HostError(api::ErrorCode::BadArgument, "The shape belongs to another host");
  }
  return proxy->m_id;
}

int ShapeProxy::ID() {
  return Await(m_link->shape().ID(m_id));
}

std::string ShapeProxy::Name() {
  return ToStd(Await(m_link->shape().Name(m_id)));
}

void ShapeProxy::SetName(const std::string& name) {
  Await(m_link->shape().SetName(m_id, ToQt(name)));
}

bool ShapeProxy::OneD() {
  return Await(m_link->shape().OneD(m_id));
}

bool ShapeProxy::IsGroup() {
  return Await(m_link->shape().IsGroup(m_id));
}

api::ShapePtr ShapeProxy::Parent() {
  return ProxyOf<ShapeProxy>(m_link, Await(m_link->shape().Parent(m_id)));
}

std::string ShapeProxy::Style() {
  return ToStd(Await(m_link->shape().Style(m_id)));
}

void ShapeProxy::SetStyle(const std::string& styleName) {
  Await(m_link->shape().SetStyle(m_id, ToQt(styleName)));
}

api::ShapesPtr ShapeProxy::Shapes() {
  return std::make_shared<ShapesProxy>(m_link, m_id);
}

std::string ShapeProxy::Text() {
  return ToStd(Await(m_link->shape().Text(m_id)));
}

void ShapeProxy::SetText(const std::string& text) {
  Await(m_link->shape().SetText(m_id, ToQt(text)));
}

api::ShapePtr ShapeProxy::Duplicate() {
  return ProxyOf<ShapeProxy>(m_link, Await(m_link->shape().Duplicate(m_id)));
}

void ShapeProxy::Delete() {
  Await(m_link->shape().Delete(m_id));
}

void ShapeProxy::SendToBack() {
  Await(m_link->shape().SendToBack(m_id));
}

void ShapeProxy::BringToFront() {
  Await(m_link->shape().BringToFront(m_id));
}

void ShapeProxy::ResizeAsUser(double width, double height) {
  Await(m_link->shape().ResizeAsUser(m_id, width, height));
}

void ShapeProxy::MoveAsUser(double pinX, double pinY) {
  Await(m_link->shape().MoveAsUser(m_id, pinX, pinY));
}

api::CellPtr ShapeProxy::Cells(const std::string& name) {
  return ProxyOf<CellProxy>(m_link, Await(m_link->shape().Cells(m_id, ToQt(name))));
}

api::CellPtr ShapeProxy::CellsSRC(int section, int row, int cell) {
  return ProxyOf<CellProxy>(m_link, Await(m_link->shape().CellsSRC(m_id, section, row, cell)));
}

bool ShapeProxy::CellExists(const std::string& name, int flags) {
  return Await(m_link->shape().CellExists(m_id, ToQt(name), flags));
}

bool ShapeProxy::SectionExists(int section, int flags) {
  return Await(m_link->shape().SectionExists(m_id, section, flags));
}

int ShapeProxy::AddSection(int section) {
  return Await(m_link->shape().AddSection(m_id, section));
}

int ShapeProxy::AddRow(int section, int row, int tag) {
  return Await(m_link->shape().AddRow(m_id, section, row, tag));
}

int ShapeProxy::AddNamedRow(int section, const std::string& name, int tag) {
  return Await(m_link->shape().AddNamedRow(m_id, section, ToQt(name), tag));
}

void ShapeProxy::DeleteRow(int section, int row) {
  Await(m_link->shape().DeleteRow(m_id, section, row));
}

void ShapeProxy::DeleteSection(int section) {
  Await(m_link->shape().DeleteSection(m_id, section));
}

int ShapeProxy::RowCount(int section) {
  return Await(m_link->shape().RowCount(m_id, section));
}

void ShapeProxy::SetFormulas(const std::vector<api::SRC>& cells,
                             const std::vector<std::string>& formulas, int flags) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(formulas.size()));
  for (const std::string& formula : formulas) texts.append(ToQt(formula));
  Await(m_link->shape().SetFormulas(m_id, ToWire(cells), texts, flags));
}

std::vector<api::CellResult> ShapeProxy::GetResults(const std::vector<api::SRC>& cells, int flags,
                                                    const std::vector<int>& units) {
  const WireResultList wire = Await(m_link->shape().GetResults(
      m_id, ToWire(cells), flags, QList<int>(units.begin(), units.end())));
  std::vector<api::CellResult> results;
  results.reserve(static_cast<std::size_t>(wire.size()));
  for (const WireResult& result : wire) results.push_back({result.number, ToStd(result.text)});
  return results;
}

void ShapeProxy::DoubleClick() {
  Await(m_link->shape().DoubleClick(m_id));
}

}  // namespace dvn::bus
