/*
 * Follows a master from a stencil into a drawing, once by drag and drop onto the canvas and once
 * by calling DropMaster directly. The first test opens a stencil, lets refresh() bring up its
 * window, and sends the canvas the drag events a real drop would cause. The second makes a master
 * with a property row in the drawing itself and answers the dialog that the drop opens.
 */
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include "apps/drawvane/MasterDrop.h"
#include "apps/drawvane/StencilWindow.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/model/Headless.h"
#include "tests/apps/drawvane/PropertyAnswers.h"
#include "tests/apps/drawvane/WindowFixture.h"

namespace dvn::host::testing {
namespace {

class StencilTest : public WindowTest {
 protected:
  // The first stencil window among the top-level widgets, or null when none is open; the test
  // relies on the null after the stencil is closed.
  StencilWindow* stencilWindow() const {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* stencil = qobject_cast<StencilWindow*>(widget)) return stencil;
    }
    return nullptr;
  }
};

TEST_F(StencilTest, AMasterDroppedFromAStencilBecomesAnInstanceAtTheDropPoint) {
  const api::DocumentPtr stencil = app->Documents()->Open(DVN_SAMPLE_STENCIL);
  refresh();
  StencilWindow* shown = stencilWindow();
  ASSERT_NE(shown, nullptr);
  const QList<QListWidgetItem*> desks = shown->masters()->findItems("Desk", Qt::MatchExactly);
  ASSERT_EQ(desks.size(), 1);
  EXPECT_FALSE(desks.front()->icon().isNull());
  EXPECT_EQ(shown->masters()->count(), stencil->Masters()->Count());

  // The events only borrow the data, so it must live until both have been sent and is deleted by
  // the test afterwards.
  QMimeData* data = MasterMimeData(stencil->Key(), "Desk");
  QDragEnterEvent enter(at(3, 4), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(canvas(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at(3, 4), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(canvas(), &drop);
  delete data;
  ASSERT_EQ(page->Shapes()->Count(), 1) << window()->statusBar()->currentMessage().toStdString();
  const api::ShapePtr desk = page->Shapes()->Item(1);
  EXPECT_NEAR(cell(desk, "PinX"), 3, 0.02);
  EXPECT_NEAR(cell(desk, "PinY"), 4, 0.02);
  EXPECT_EQ(desk->Cells("Prop.Material")->ResultStr(api::units::Default), "Oak");
  EXPECT_EQ(shownSelected(), std::vector<std::string>{desk->Name()});
  ASSERT_NE(desk->Master(), nullptr);
  // The instance belongs to the drawing's own Desk master, not to the one in the stencil.
  EXPECT_EQ(desk->Master()->Key(), document->Masters()->ItemByName("Desk")->Key());
  EXPECT_EQ(document->UndoName(), "Drop Desk");
  // One undo removes the instance and the master that came with it, so both counts fall to 0.
  document->Undo();
  EXPECT_EQ(page->Shapes()->Count(), 0);
  EXPECT_EQ(document->Masters()->Count(), 0);

  stencil->CloseDiscarding();
  refresh();
  EXPECT_EQ(stencilWindow(), nullptr);
}

TEST_F(StencilTest, AskOnDropRowsOpenThePropertyDialogFirst) {
  const api::MasterPtr master = model::AddMaster(*document, "Tag");
  const api::ShapePtr shape = master->Shapes()->Item(1);
  const int row = shape->AddNamedRow(api::section::Prop, "Serial", 0);
  std::vector<api::SRC> cells;
  for (int i = 0; i < 8; ++i) cells.push_back({api::section::Prop, row, i});
  // Formulas pair with the cells by position, so the eight strings must keep the order of cell
  // indexes 0 to 7.
  shape->SetFormulas(cells, {"\"\"", "\"\"", "\"Serial\"", "\"\"", "\"\"", "0", "FALSE", "TRUE"},
                     0);
  bool done = false;
  // Must be set up before the drop: DropMaster returns only after the dialog is answered, and done
  // shows that the answer was given.
  WhenDialogShows(
      [](PropertyDialog& dialog) {
        auto* field = qobject_cast<QLineEdit*>(dialog.field("Serial"));
        ASSERT_NE(field, nullptr);
        field->setText("A-7");
      },
      &done);
  const api::ShapePtr tag = DropMaster(*desktop, *canvas(), document, *master, {5, 6});
  ASSERT_TRUE(done);
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->Cells("Prop.Serial")->ResultStr(api::units::Default), "A-7");
  EXPECT_NEAR(cell(tag, "PinX"), 5, 0.02);
}

}  // namespace
}  // namespace dvn::host::testing
