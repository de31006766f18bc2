/*
 * Gives API callers a handle on one cell, kept as document, shape and cell ids plus a stamp taken
 * at creation. Reads and writes go through doc(), which looks the document up again and fails with
 * NotFound when the cell is no longer current. Formulas are stored in a universal form and
 * translated with the host's locale on the way in and out.
 */
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/model/CellResults.h"
#include "host/model/Failure.h"
#include "host/model/Host.h"
#include "host/model/HostObjects.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::CellId;

namespace {

class CellObject : public api::Cell {
 public:
  CellObject(HostPtr host, int doc, int shape, CellId cell, std::uint32_t stamp)
      : m_host(std::move(host)), m_doc(doc), m_shape(shape), m_cell(cell), m_stamp(stamp) {}

  std::string Name() override { return doc().cellName(shape(), m_cell); }

  std::string Formula() override {
    return formula::toUser(doc().formula(m_cell), m_host->locale());
  }

  void SetFormula(const std::string& text) override { write(text, false); }
  void SetFormulaForce(const std::string& text) override { write(text, true); }

  double ResultIU() override { return resultInternal(doc().value(m_cell), fullName()); }
  double Result(int units) override { return resultIn(doc().value(m_cell), units, fullName()); }

  std::string ResultStr(int units) override {
    return resultText(doc().value(m_cell), units, fullName());
  }

  void SetResult(double value, int units) override {
    checkWritable();
    doc().setFormula(m_cell, formulaFor(value, units), false);
  }

  int Row() override { return place().row; }

  std::string RowName() override {
    CellPlace at = place();
    // The shape's own cells belong to no named row, and the section lookup below is not meant for
    // them.
    if (at.section == api::section::Object) return {};
    return shape().sections.at(at.section).rows[static_cast<std::size_t>(at.row)].name;
  }

  void SetRowName(const std::string& name) override { doc().setRowName(m_shape, m_cell, name); }

  api::ShapePtr Shape() override {
    // Called only for its check, so that a cell that is gone fails here instead of giving out its
    // shape.
    shape();
    return makeShape(m_host, m_doc, m_shape);
  }

 private:
  DocumentModel& doc() {
    DocumentModel& model = m_host->document(m_doc);
    if (!model.cellIsCurrent(m_shape, m_cell, m_stamp)) {
      fail(ErrorCode::NotFound, "the cell no longer exists");
    }
    return model;
  }

  ShapeRecord& shape() { return doc().shape(m_shape); }

  CellPlace place() {
    std::optional<CellPlace> at = doc().placeOf(shape(), m_cell);
    if (!at) fail(ErrorCode::NotFound, "the cell no longer exists");
    return *at;
  }

  std::string fullName() { return shape().name + "!" + Name(); }

  void checkWritable() {
    // Runs before both formula and result writes, and a forced write does not get past it.
    CellPlace at = place();
    if (at.section == api::section::Object && at.cell == api::cell::TheText) {
      fail(ErrorCode::BadArgument, "TheText is read-only: it shows the shape's text");
    }
  }

  void write(const std::string& text, bool force) {
    checkWritable();
    // The caller's own text is passed along with its translation.
    doc().setFormula(m_cell, formula::toUniversal(text, m_host->locale()), force, text);
  }

  HostPtr m_host;
  int m_doc;
  int m_shape;
  CellId m_cell;
  std::uint32_t m_stamp;
};

}  // namespace

api::CellPtr makeCell(HostPtr host, int doc, int shape, CellId cell) {
  // Read before the return statement, which moves host away.
  std::uint32_t stamp = host->document(doc).stampOf(cell);
  return std::make_shared<CellObject>(std::move(host), doc, shape, cell, stamp);
}

}  // namespace dvn::model::detail
