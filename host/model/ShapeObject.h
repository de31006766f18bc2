/*
 * Declares the handle through which callers of api::Shape reach a shape kept in the host's model.
 * It stores no name, text or cells, just the host and two numbers, the document's and the shape's,
 * from which the private helpers find the rest. The window code reads the same three values back
 * when it selects a shape.
 */
#pragma once

#include "host/api/Shape.h"
#include "host/model/HostObjects.h"

namespace dvn::model::detail {

class DocumentModel;
struct ShapeRecord;

class ShapeObject : public api::Shape {
 public:
  ShapeObject(HostPtr host, int doc, int id) : m_host(std::move(host)), m_doc(doc), m_id(id) {}
  // Compared with a window's own host before a shape is selected there, since equal numbers may
  // stand for different shapes in two hosts.
  const HostPtr& host() const { return m_host; }
  int document() const { return m_doc; }
  int id() const { return m_id; }

  std::uint64_t Key() override;
  int ID() override;
  std::string Name() override;
  void SetName(const std::string& name) override;
  bool OneD() override;
  bool IsGroup() override;
  api::ShapePtr Parent() override;
  api::MasterPtr Master() override;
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

  // Runs the Action cell of a row of the actions section.
  void chooseAction(int row);

 private:
  DocumentModel& doc();
  ShapeRecord& record();
  formula::CellId cellAt(const api::SRC& src);

  HostPtr m_host;
  // Numbers rather than a pointer to the record, so the handle itself holds nothing that dangles
  // once the record is gone.
  int m_doc;
  int m_id;
};

}  // namespace dvn::model::detail
