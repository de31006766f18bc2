/*
 * Drives the drawing window with real mouse and key events and checks the result through the API:
 * text editing, grouping, the clipboard, and the questions asked on closing and quitting. Shapes
 * drawn over the API need a refresh before the window is used. Message boxes block the call that
 * opens them, so their answers are arranged beforehand.
 */
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "tests/apps/drawvane/WindowFixture.h"

namespace dvn::host::testing {
namespace {

class EditingTest : public WindowTest {};

TEST_F(EditingTest, DoubleClickEditsTheTextInPlaceAsOneStep) {
  struct Case {
    const char* name;
    const char* eventCell;
  };
  // The in-place editor must open both for a shape without a double-click formula and for one that
  // asks for the text window.
  for (const Case& c : {Case{"NoEventCell", ""}, Case{"OpenTextWindow", "OPENTEXTWIN()"}}) {
    SCOPED_TRACE(c.name);
    const api::ShapePtr shape = page->DrawRectangle(2, 2, 4, 3);
    if (*c.eventCell) shape->Cells("EventDblClick")->SetFormula(c.eventCell);
    refresh();
    QTest::mouseDClick(canvas(), Qt::LeftButton, Qt::NoModifier, centreOf(shape));
    QApplication::processEvents();
    QLineEdit* editor = canvas()->textEditor();
    ASSERT_TRUE(editor && editor->isVisible());
    QTest::keyClicks(editor, "Hello");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(shape->Text(), "Hello");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(document->UndoName(), "Text");
    // One undo has to remove the whole word, not its last letter.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shape->Text(), "");
    // The next case draws at the same place, so this shape must not lie beneath it.
    shape->Delete();
  }
}

TEST_F(EditingTest, ShapeMenuGroupsAndUngroupsTheSelection) {
  const api::ShapePtr a = page->DrawRectangle(1, 1, 2, 2);
  const api::ShapePtr b = page->DrawRectangle(3, 3, 4, 4);
  refresh();
  key(Qt::Key_A, Qt::ControlModifier);
  key(Qt::Key_G, Qt::ControlModifier);
  ASSERT_EQ(page->Shapes()->Count(), 1);
  EXPECT_TRUE(page->Shapes()->Item(1)->IsGroup());
  EXPECT_EQ(document->UndoName(), "Group");
  key(Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(page->Shapes()->Count(), 2);
  // The second rectangle ran from 3 to 4, so its pin is back at 3.5 in page coordinates, not in
  // those of the former group.
  EXPECT_DOUBLE_EQ(cell(page->Shapes()->Item(2), "PinX"), 3.5);
  EXPECT_DOUBLE_EQ(cell(page->Shapes()->Item(2), "Width"), 1);
  EXPECT_EQ(selected().size(), 2U);
}

TEST_F(EditingTest, CopyAndPasteAddCopiesAndCutRemoves) {
  const api::ShapePtr a = page->DrawRectangle(1, 1, 2, 2);
  a->SetText("original");
  refresh();
  click(centreOf(a));
  key(Qt::Key_C, Qt::ControlModifier);
  key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(page->Shapes()->Count(), 2);
  EXPECT_EQ(page->Shapes()->Item(2)->Text(), "original");
  // The paste moves the selection to the new copy, which is why the cut below removes the copy and
  // leaves the original.
  EXPECT_EQ(selected(), std::vector<std::string>{page->Shapes()->Item(2)->Name()});
  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(page->Shapes()->Count(), 1);
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(page->Shapes()->Count(), 2);
}

TEST_F(EditingTest, ClosingAChangedDrawingAsksSaveDiscardOrCancel) {
  page->DrawRectangle(1, 1, 2, 2);
  refresh();
  EXPECT_TRUE(window()->isWindowModified());

  answerNextBox(QMessageBox::Cancel);
  window()->close();
  // After Cancel both the window and its document must still be there.
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(app->Documents()->Count(), 1);

  const QString path = config.filePath("kept.dvg");
  // Saving first gives the document a path, so the later Save answer has a file to write to.
  document->SaveAs(path.toStdString());
  refresh();
  EXPECT_FALSE(window()->isWindowModified());
  page->DrawRectangle(3, 3, 4, 4);
  refresh();
  answerNextBox(QMessageBox::Save);
  window()->close();
  QApplication::processEvents();
  EXPECT_EQ(app->Documents()->Count(), 0);
  // Reopening the file proves that the second rectangle, drawn after the first save, was written
  // on closing.
  EXPECT_EQ(app->Documents()->Open(path.toStdString())->Pages()->Item(1)->Shapes()->Count(), 2);
}

TEST_F(EditingTest, QuittingAsksOnceForAllChangedDrawings) {
  page->DrawRectangle(1, 1, 2, 2);
  app->Documents()->Add("")->Pages()->Item(1)->DrawRectangle(1, 1, 2, 2);
  refresh();
  ASSERT_EQ(desktop->windows().size(), 2U);
  int asked = 0;
  // The timer keeps firing inside the box's own event loop, so it can answer while quit() is still
  // waiting.
  auto* counter = new QTimer(qApp);
  QObject::connect(counter, &QTimer::timeout, [&asked, counter] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    ++asked;
    box->button(asked == 1 ? QMessageBox::Cancel : QMessageBox::Discard)->click();
  });
  counter->start(10);
  desktop->quit();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(app->Documents()->Count(), 2);
  desktop->quit();
  // Two in total means one question for each quit, although two drawings were changed.
  EXPECT_EQ(asked, 2);
  // The timer belongs to the application and refers to the local `asked`; left running, it would
  // answer boxes of later tests.
  counter->stop();
  counter->deleteLater();
}

}  // namespace
}  // namespace dvn::host::testing
