/*
 * Writes text into the formula column of a shape's sheet window and compares the engine's cell,
 * the table and the error text after each try. An accepted edit reaches the document as an
 * undoable step; a refused one leaves both the cell and the table row at the old formula. The last
 * step goes the other way, from a cell changed in the engine to the table.
 */
#include <QTableWidget>

#include "apps/drawvane/ShapeSheetWindow.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "tests/apps/drawvane/WindowFixture.h"

namespace dvn::host::testing {
namespace {

class ShapeSheetTest : public WindowTest {};

TEST_F(ShapeSheetTest, EditsFormulasAndKeepsTheOldOneWhenRefused) {
  const api::ShapePtr shape = page->DrawRectangle(2, 2, 4, 3);
  shape->Cells("Height")->SetFormula("GUARD(1 in.)");
  shape->AddNamedRow(api::section::User, "Note", 0);
  auto& sheet = *new ShapeSheetWindow(document, shape, window());
  QTableWidget* table = sheet.table();
  // Finds the row anew on each call, so no item pointer is held across an edit or a refresh.
  const auto formulaOf = [&](const char* cell) {
    const int row = sheet.rowOf(cell);
    EXPECT_GE(row, 0) << cell;
    return table->item(row, ShapeSheetWindow::Formula);
  };
  EXPECT_EQ(sheet.rowOf("BeginX"), -1) << "a 2-D shape has no ends";
  EXPECT_GE(sheet.rowOf("User.Note.Prompt"), 0);
  EXPECT_EQ(sheet.rowOf("Scratch.X1"), -1) << "a section the shape does not have";
  EXPECT_EQ(table->item(sheet.rowOf("Height"), ShapeSheetWindow::Guarded)->text(), "guarded");
  EXPECT_EQ(table->item(sheet.rowOf("Width"), ShapeSheetWindow::Guarded)->text(), "");

  struct Case {
    const char* cell;
    const char* formula;
    bool taken;
  };
  // An unfinished expression and a write to the guarded Height are refused. Height therefore stays
  // at 1 in., and Height*2 gives the "2" expected in the value column.
  for (const Case& c : {Case{"Width", "2 in. +", false}, Case{"Height", "3 in.", false},
                        Case{"Width", "Height*2", true}}) {
    SCOPED_TRACE(c.formula);
    const std::string before = shape->Cells(c.cell)->Formula();
    formulaOf(c.cell)->setText(c.formula);
    if (c.taken) {
      EXPECT_EQ(shape->Cells(c.cell)->Formula(), c.formula);
      EXPECT_EQ(sheet.error(), "");
      EXPECT_EQ(table->item(sheet.rowOf(c.cell), ShapeSheetWindow::Value)->text(), "2");
      EXPECT_EQ(document->UndoName(), "Formula");
    } else {
      EXPECT_EQ(shape->Cells(c.cell)->Formula(), before);
      EXPECT_EQ(formulaOf(c.cell)->text().toStdString(), before);
      EXPECT_FALSE(sheet.error().isEmpty());
    }
  }
  // A change made elsewhere shows once the window reads the document again.
  shape->Cells("Width")->SetFormula("4 in.");
  refresh();
  EXPECT_EQ(formulaOf("Width")->text(), "4 in.");
  sheet.close();
}

}  // namespace
}  // namespace dvn::host::testing
