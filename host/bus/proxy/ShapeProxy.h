#pragma once

#include "host/api/Shape.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

class ShapeProxy : public api::Shape {
 public:
  ShapeProxy(LinkPtr link, std::uint64_t id) : m_link(std::move(link)), m_id(id) {}

  // The id of `shape` on `link`; throws BadArgument for a shape of another host connection.
  static std::uint64_t IdOn(const HostLink& link, const api::ShapePtr& shape);

  std::uint64_t Key() override { return m_id; }
  int ID() override;
  std::string Name() override;
  void SetName(const std::string& name) override;
  bool OneD() override;
  bool IsGroup() override;
  api::ShapePtr Parent() override;
  std::string Style() override;
  void SetStyle(const std::string& styleName) override;
  api::ShapesPtr Shapes() override;
  std::string Text() override;
  void SetText(const std::string& text) override;
  api::ShapePtr Duplicate() override;
  void Delete() override;
  void SendToBack() override;
  void BringToFront() override;
  void ResizeAsUser(double width, double height) override;
  void MoveAsUser(double pinX, double pinY) override;
  api::CellPtr Cells(const std::string& name) override;
  api::CellPtr CellsSRC(int section, int row, int cell) override;
  bool CellExists(const std::string& name, int flags) override;
  bool SectionExists(int section, int flags) override;
  int AddSection(int section) override;
  int AddRow(int section, int row, int tag) override;
  int AddNamedRow(int section, const std::string& name, int tag) override;
  void DeleteRow(int section, int row) override;
  void DeleteSection(int section) override;
  int RowCount(int section) override;
  void SetFormulas(const std::vector<api::SRC>& cells, const std::vector<std::string>& formulas,
                   int flags) override;
  std::vector<api::CellResult> GetResults(const std::vector<api::SRC>& cells, int flags,
                                          const std::vector<int>& units) override;
  void DoubleClick() override;

 private:
  LinkPtr m_link;
  std::uint64_t m_id;
};

}  // namespace dvn::bus
