/*
 * Checks the property dialog against a shape whose rows cover the field types: which widget each
 * gets, how values are shown, and how accepting writes them back. Accepting is all or nothing:
 * either every changed field is written as one undo step, or the dialog stays open with an error
 * and the shape is unchanged. The last tests reach the dialog through a built stack's menu and
 * check the notice for an unsupported command.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "apps/drawvane/PropertyDialog.h"
#include "apps/drawvane/ShapeContextMenu.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "tests/apps/drawvane/PropertyAnswers.h"
#include "tests/apps/drawvane/StackBuilding.h"
#include "tests/apps/drawvane/WindowFixture.h"

namespace dvn::host::testing {
namespace {

// One property row as the tests spell it. `value`, `type` and `hidden` go into their cells as
// formulas, so a text value carries its own quotes; addRow quotes the other texts.
struct Row {
  const char* name;
  const char* label;
  const char* type;
  const char* format;
  const char* sortKey;
  const char* value;
  const char* hidden = "FALSE";
};

void addRow(api::Shape& shape, const Row& r) {
  const int row = shape.AddNamedRow(api::section::Prop, r.name, 0);
  std::vector<api::SRC> cells;
  // Cell i takes formula i, so the order of the list below is the column order: value, prompt,
  // label, format, sort key, type, hidden.
  for (int i = 0; i < 7; ++i) cells.push_back({api::section::Prop, row, i});
  shape.SetFormulas(
      cells,
      {r.value, "\"Prompt of " + std::string(r.name) + "\"", std::string("\"") + r.label + "\"",
       std::string("\"") + r.format + "\"", std::string("\"") + r.sortKey + "\"", r.type, r.hidden},
      0);
}

// Finds a row's field as the widget type the test expects. A missing field or another type is
// recorded as a failure under the row's name and gives null.
template <typename Widget>
Widget* fieldOf(const PropertyDialog& dialog, const char* row) {
  auto* widget = qobject_cast<Widget*>(dialog.field(row));
  EXPECT_NE(widget, nullptr) << row;
  return widget;
}

class PropertyDialogTest : public WindowTest {
 protected:
  // The sort keys differ from the order of adding, so sorting can be seen: Colour is added second
  // but has key "a". Types 1 and 4 become a fixed and an editable list, type 3 a check box, and
  // the others tested here line edits.
  api::ShapePtr shapeWithRows() {
    const api::ShapePtr shape = page->DrawRectangle(2, 2, 4, 3);
    addRow(*shape, {"Owner", "Owner", "0", "", "b", "\"Ann\""});
    addRow(*shape, {"Colour", "Colour", "1", "Red;Green;Blue", "a", "\"Green\""});
    addRow(*shape, {"Gap", "Gap", "2", "0.00 u", "c", "0.5 in."});
    addRow(*shape, {"Done", "Done", "3", "", "d", "FALSE"});
    addRow(*shape, {"Secret", "Secret", "0", "", "e", "\"x\"", "TRUE"});
    addRow(*shape, {"Cost", "Cost", "7", "U0.00", "f", "CY(5,\"USD\")"});
    addRow(*shape, {"When", "When", "5", "M/d/yy", "g", "\"3/4/97\""});
    addRow(*shape, {"Pick", "Pick", "4", "A;B", "h", "\"A\""});
    return shape;
  }
};

TEST_F(PropertyDialogTest, OkWritesEveryTypedFieldAsOneStep) {
  const api::ShapePtr shape = shapeWithRows();
  PropertyDialog dialog(app, document, shape);
  dialog.show();
  // A hidden row gets no field at all.
  EXPECT_EQ(dialog.field("Secret"), nullptr);
  auto* colour = fieldOf<QComboBox>(dialog, "Colour");
  ASSERT_TRUE(colour && !colour->isEditable());
  EXPECT_EQ(colour->currentText(), "Green");
  auto* gap = fieldOf<QLineEdit>(dialog, "Gap");
  ASSERT_TRUE(gap);
  // The cell holds "0.5 in."; the format "0.00 u" adds the second decimal and the unit.
  EXPECT_EQ(gap->text(), "0.50 in.");
  EXPECT_EQ(fieldOf<QLineEdit>(dialog, "Cost")->text(), "$5.00");
  auto* pick = fieldOf<QComboBox>(dialog, "Pick");
  ASSERT_TRUE(pick && pick->isEditable());
  // Sorted by sort key: Colour (a) comes before Owner (b).
  EXPECT_LT(colour->y(), dialog.field("Owner")->y());

  colour->setCurrentText("Blue");
  // The inner quotes test the escaping: written into a formula as they stand, they would end the
  // text early.
  fieldOf<QLineEdit>(dialog, "Owner")->setText("Bo \"B\" Lee");
  gap->setText("0.75 in.");
  fieldOf<QCheckBox>(dialog, "Done")->setChecked(true);
  fieldOf<QLineEdit>(dialog, "When")->setText("5/6/98");
  pick->setCurrentText("Other");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted) << dialog.error().toStdString();
  EXPECT_EQ(shape->Cells("Prop.Colour")->ResultStr(api::units::Default), "Blue");
  EXPECT_EQ(shape->Cells("Prop.Owner")->ResultStr(api::units::Default), "Bo \"B\" Lee");
  EXPECT_DOUBLE_EQ(shape->Cells("Prop.Gap")->ResultIU(), 0.75);
  EXPECT_EQ(shape->Cells("Prop.Done")->ResultIU(), 1);
  // The date stays quoted text; unquoted, 5/6/98 would be read as a division.
  EXPECT_EQ(shape->Cells("Prop.When")->Formula(), "\"5/6/98\"");
  EXPECT_EQ(shape->Cells("Prop.Pick")->ResultStr(api::units::Default), "Other");
  // Had the dialog written back the shown "$5.00", the currency formula would be lost.
  EXPECT_EQ(shape->Cells("Prop.Cost")->Formula(), "CY(5,\"USD\")") << "an untouched field is kept";
  EXPECT_EQ(document->UndoName(), "Properties");
  // A single undo restores both fields checked below, so they were written in one step.
  document->Undo();
  EXPECT_EQ(shape->Cells("Prop.Colour")->ResultStr(api::units::Default), "Green");
  EXPECT_DOUBLE_EQ(shape->Cells("Prop.Gap")->ResultIU(), 0.5);
}

TEST_F(PropertyDialogTest, ARefusedValueIsShownAndNothingChanges) {
  const api::ShapePtr shape = shapeWithRows();
  const std::string before = document->UndoName();
  PropertyDialog dialog(app, document, shape);
  dialog.show();
  // A valid change goes along with the bad one, to show that it is not written on its own.
  fieldOf<QComboBox>(dialog, "Colour")->setCurrentText("Red");
  // The dangling plus makes the text an invalid formula.
  fieldOf<QLineEdit>(dialog, "Gap")->setText("2 in. +");
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.error().startsWith("Gap: ")) << dialog.error().toStdString();
  // The rejected text stays in the field for the user to correct.
  EXPECT_EQ(fieldOf<QLineEdit>(dialog, "Gap")->text(), "2 in. +");
  EXPECT_EQ(shape->Cells("Prop.Colour")->ResultStr(api::units::Default), "Green");
  EXPECT_EQ(shape->Cells("Prop.Gap")->Formula(), "0.5 in.");
  EXPECT_EQ(document->UndoName(), before);
}

TEST_F(PropertyDialogTest, ConfigureOnABuiltStackChangesItsSpacing) {
  const api::ShapePtr source = page->DrawRectangle(3.5, 4.75, 4.5, 5.25);
  const api::ShapePtr stack = BuildVariableStack(app, source, 4);
  refresh();
  const double spacing = stack->Cells("Prop.Spacing")->ResultIU();
  // A message from the menu fails the test with its text; the second callback has nothing to do
  // here.
  ShapeContextMenu menu(
      app, document, stack, [](const QString& m) { ADD_FAILURE() << m.toStdString(); }, [] {});
  QAction* configure = menu.entry("Configure...");
  ASSERT_NE(configure, nullptr);
  bool done = false;
  // The answer is arranged before the entry is triggered, because the dialog may hold up that call
  // until it closes.
  WhenDialogShows(
      [&](PropertyDialog& dialog) {
        auto* field = qobject_cast<QLineEdit*>(dialog.field("Spacing"));
        // A failed assertion leaves only this function; the dialog is still accepted, so the test
        // does not hang.
        ASSERT_NE(field, nullptr);
        field->setText(QString::number(spacing + 0.25) + " in.");
      },
      &done);
  configure->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
  EXPECT_NEAR(stack->Cells("Prop.Spacing")->ResultIU(), spacing + 0.25, 1e-9);
  EXPECT_EQ(document->UndoName(), "Properties");
}

TEST_F(PropertyDialogTest, ACommandTheHostDoesNotCarryOutIsSaidSo) {
  const api::ShapePtr shape = page->DrawRectangle(2, 2, 4, 3);
  shape->Cells("EventDblClick")->SetFormula("DOCMD(1000)");
  shape->DoubleClick();
  // The status bar has to name the command; the wait lets the window's events run until it does.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return window()->statusBar()->currentMessage().contains("DOCMD(1000)"); }, 5000));
}

}  // namespace
}  // namespace dvn::host::testing
