/*
 * Builds a stencil document with a fixed number of masters, each with the same named property
 * rows, and saves it for the benchmark. A separate check tells whether a document has the expected
 * count of masters and, in each one, the added rows with the expected value and label. The name
 * and label helpers give that check its expected text.
 */
#include "bench/rowkeeper/GeneratedStencil.h"

#include <string>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/model/Engine.h"
#include "host/model/Headless.h"

namespace dvn::bench {
namespace {

using api::section::Prop;

// Pads to two digits: 3 gives P03 and 12 gives P12.
std::string RowName(int i) {
  return (i < 10 ? "P0" : "P") + std::to_string(i);
}

}  // namespace

QString NewRowName(int i) {
  return QString("Added%1").arg(i);
}

// The label contains double quotes around the number, so 3 gives Added "3".
QString NewRowLabel(int i) {
  return QString("Added \"%1\"").arg(i);
}

void WriteStencil(const QString& path) {
  const api::ApplicationPtr app = model::CreateApplication();
  const api::DocumentPtr stencil = app->Documents()->Add("bench.dvs");
  for (int m = 0; m < kMasters; ++m) {
    // Adding 10000 and dropping the leading 1 pads the number to four digits: 7 becomes 10007,
    // then M0007.
    const std::string name = "M" + std::to_string(10000 + m).substr(1);
    const api::ShapePtr shape = model::AddMaster(*stencil, name)->Shapes()->Item(1);
    // The two lists run in parallel: formula k belongs to cell k. They collect eight cells per row
    // and are written with one SetFormulas call per master.
    std::vector<api::SRC> cells;
    std::vector<std::string> formulas;
    for (int r = 0; r < kRowsPerMaster; ++r) {
      const int row = shape->AddNamedRow(Prop, RowName(r), 0);
      // The quotes are part of the formula, making it a string constant.
      const std::string quoted = "\"" + RowName(r) + "\"";
      const std::vector<std::string> rowFormulas = {
          std::to_string(r) + " mm", quoted, quoted, "\"0.00 u\"", "\"\"", "2", "FALSE", "FALSE"};
      for (int c = 0; c < 8; ++c) {
        cells.push_back({Prop, row, c});
        formulas.push_back(rowFormulas[c]);
      }
    }
    shape->SetFormulas(cells, formulas, 0);
  }
  stencil->SaveAs(path.toStdString());
}

// Stops at the first mismatch. Masters are numbered from 1 here, while the added rows count from
// 0.
bool HoldsTheNewRows(const api::DocumentPtr& doc) {
  const api::MastersPtr masters = doc->Masters();
  if (masters->Count() != kMasters) return false;
  for (int m = 1; m <= kMasters; ++m) {
    const api::ShapePtr shape = masters->Item(m)->Shapes()->Item(1);
    // The original rows must still be there beside the new ones, so a replaced row fails the
    // count.
    if (shape->RowCount(Prop) != kRowsPerMaster + kNewRows) return false;
    for (int i = 0; i < kNewRows; ++i) {
      const std::string row = "Prop." + NewRowName(i).toStdString();
      if (shape->Cells(row)->Formula() != "12.5 mm") return false;
      if (shape->Cells(row + ".Label")->ResultStr(api::units::Number) !=
          NewRowLabel(i).toStdString()) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace dvn::bench
