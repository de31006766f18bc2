/*
 * Checks which document becomes the work document, what is closed on the way and what the user is
 * asked. The helper open sets three inputs in the state and calls OpenWorkDocument, which leaves
 * its result in state.WorkDocument. Keys tell documents apart even when they come from the same
 * file, and the document count reveals one left open or closed by mistake. Answers have to be
 * queued with answerNext before the call that asks. The last test loads a stencil to see which of
 * its masters are taken.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "frame/MessageBox.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "host/model/Headless.h"
#include "rowkeeper/LoadSteps.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/WorkDocument.h"
#include "tests/rowkeeper/model/RowkeeperFixture.h"

namespace dvn::rowkeeper::testing {
namespace {

using frame::kAnswerNo;
using frame::kAnswerYes;

class WorkDocument : public RowkeeperTest {
 protected:
  api::DocumentPtr openReadOnly(const QString& path) {
    // The write permission has to go before the file is opened, since that is what makes the host
    // open it read-only.
    QFile::setPermissions(path, QFile::ReadOwner);
    return app->Documents()->Open(path.toStdString());
  }
  bool open(std::int16_t type, const QString& path, bool modifyOriginal) {
    state.DocumentType = type;
    state.DocumentName = path;
    state.ModifyOriginal = modifyOriginal;
    return OpenWorkDocument(state);
  }
  int documentCount() { return app->Documents()->Count(); }
};

TEST_F(WorkDocument, TheActiveWindowsDocumentIsUsedEvenWhenReadOnly) {
  const api::DocumentPtr stencil = openReadOnly(sampleCopy());
  ASSERT_TRUE(stencil->ReadOnly());
  // No copy is made although the original is not to be edited: for the active window the document
  // is taken as it is, so the count stays at 1.
  ASSERT_TRUE(open(kActiveWindow, "", false));
  EXPECT_EQ(state.WorkDocument->Key(), stencil->Key());
  EXPECT_EQ(documentCount(), 1);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(WorkDocument, WithoutADrawingOrStencilWindowNothingIsOpened) {
  // The path names a good file, but with this document type it is not used as a fallback.
  EXPECT_FALSE(open(kActiveWindow, sampleCopy(), true));
  EXPECT_EQ(messages(), QStringList({Text(245)}));
  EXPECT_FALSE(state.WorkDocument);
}

TEST_F(WorkDocument, ACopyIsOpenedUnlessTheOriginalIsToBeEdited) {
  const QString path = sampleCopy();
  const api::DocumentPtr original = app->Documents()->Open(path.toStdString());
  ASSERT_TRUE(open(kStencilFile, path, false));
  EXPECT_NE(state.WorkDocument->Key(), original->Key());
  // An empty full name shows that the copy is not tied to any file, unlike the original opened
  // below.
  EXPECT_EQ(state.WorkDocument->FullName(), "");

  ASSERT_TRUE(open(kStencilFile, path, true));
  EXPECT_EQ(state.WorkDocument->Key(), original->Key()) << "open and writable: kept open";
  EXPECT_TRUE(messages().isEmpty());
}

// Going back to the locate page and forward again opens the file anew: the copy opened before
// is closed, unless it was changed or is the one worked on again.
TEST_F(WorkDocument, ACopyReplacedByAnotherIsClosedUnlessChanged) {
  const QString path = sampleCopy();
  ASSERT_TRUE(open(kStencilFile, path, false));
  ASSERT_TRUE(open(kStencilFile, path, false));
  EXPECT_EQ(documentCount(), 1);
  const api::DocumentPtr copy = state.WorkDocument;

  // This edit makes the copy differ from what was opened, so replacing it would lose work.
  copy->Masters()->Item(1)->Shapes()->Item(1)->Cells("Width")->SetFormula("3");
  ASSERT_TRUE(open(kStencilFile, path, false));
  EXPECT_EQ(documentCount(), 2) << "the changed copy stays";

  // Makes the newest, unchanged copy the work document again through its window. When the original
  // is then opened, that copy closes, which leaves the changed copy and the original: 2 documents.
  ASSERT_TRUE(open(kActiveWindow, "", false));
  ASSERT_TRUE(open(kStencilFile, path, true));
  EXPECT_EQ(documentCount(), 2) << "the copy the window showed went when the original came";
  EXPECT_EQ(state.WorkDocument->FullName(), path.toStdString());

  const QString empty = folder.filePath("empty.dvs");
  app->Documents()->Add("x.dvs")->SaveAs(empty.toStdString());
  // The document just added is the last in the list. It is closed so that only its file remains
  // and the count below measures what open does.
  app->Documents()->Item(documentCount())->Close();
  const int before = documentCount();
  EXPECT_FALSE(open(kStencilFile, empty, false));
  EXPECT_EQ(documentCount(), before) << "a copy without masters is not left open";
  EXPECT_TRUE(messages().endsWith(Text(246)));
}

TEST_F(WorkDocument, AReadOnlyOriginalWithUnsavedChangesIsClosedOnlyWhenTheUserAgrees) {
  const QString path = sampleCopy();
  const api::DocumentPtr locked = openReadOnly(path);
  locked->Masters()->Item(1)->Shapes()->Item(1)->Cells("Width")->SetFormula("3");
  ASSERT_FALSE(locked->Saved());
  // Answers are used in the order of the questions: first about the unsaved changes, then about
  // the copy.
  answerNext(kAnswerNo);   // keep the changes
  answerNext(kAnswerYes);  // take a copy instead
  ASSERT_TRUE(open(kStencilFile, path, true));
  EXPECT_EQ(messages(), QStringList({Text(text::UnsavedChanges), Text(239)}));
  // The two are the original, still open with its changes, and the copy.
  EXPECT_EQ(documentCount(), 2);
  EXPECT_FALSE(locked->Saved()) << "still open with its changes";
  EXPECT_EQ(state.WorkDocument->FullName(), "");
}

TEST_F(WorkDocument, AReadOnlyOriginalWithUnsavedChangesIsClosedWhenTheUserAgrees) {
  const QString path = sampleCopy();
  const api::DocumentPtr locked = openReadOnly(path);
  // Only the number is kept, because the document behind it is about to be closed. A different key
  // later proves that the file was opened anew, even though the count is 1 again.
  const std::uint64_t first = locked->Key();
  locked->Masters()->Item(1)->Shapes()->Item(1)->Cells("Width")->SetFormula("3");
  answerNext(kAnswerYes);  // lose the changes
  answerNext(kAnswerNo);   // no copy
  EXPECT_FALSE(open(kStencilFile, path, true));
  EXPECT_EQ(messages(), QStringList({Text(text::UnsavedChanges), Text(239)}));
  ASSERT_EQ(documentCount(), 1);
  EXPECT_NE(app->Documents()->Item(1)->Key(), first) << "closed, then opened again read-only";
}

TEST_F(WorkDocument, OnlyTheDocumentOfThatExactFileNameIsClosed) {
  const QString path = sampleCopy();
  const QString other = sampleCopy("SAMPLE.dvs");
  // This read-only document comes from another file, so it has to keep its key and stay open while
  // `path` is opened.
  const std::uint64_t kept = openReadOnly(other)->Key();
  ASSERT_TRUE(open(kStencilFile, path, true));
  EXPECT_EQ(documentCount(), 2);
  EXPECT_EQ(app->Documents()->Item(1)->Key(), kept);
}

TEST_F(WorkDocument, AReadOnlyOriginalIsClosedAndTheCopyMayBeDeclined) {
  const QString path = sampleCopy();
  const std::uint64_t first = openReadOnly(path)->Key();
  // One answer is enough here: the document has no changes, so the question about losing them does
  // not come up.
  answerNext(kAnswerNo);
  EXPECT_FALSE(open(kStencilFile, path, true));
  EXPECT_EQ(messages(), QStringList({Text(239)}));
  ASSERT_EQ(documentCount(), 1);
  EXPECT_NE(app->Documents()->Item(1)->Key(), first) << "closed, then opened again read-only";
}

TEST_F(WorkDocument, AMissingFileOrADocumentWithoutMastersIsRefused) {
  EXPECT_FALSE(open(kStencilFile, folder.filePath("missing.dvs"), false));
  const QString empty = folder.filePath("empty.dvs");
  app->Documents()->Add("x.dvs")->SaveAs(empty.toStdString());
  EXPECT_FALSE(open(kStencilFile, empty, false));
  // Each refusal gives its own message, in the order of the calls: 240 for the missing file, 246
  // for the document without masters.
  EXPECT_EQ(messages(), QStringList({Text(240), Text(246)}));
}

TEST_F(WorkDocument, MastersWithoutAShapeOrWithARepeatedNameArePassedOver) {
  const api::DocumentPtr stencil = app->Documents()->Add("x.dvs");
  // The rows "A" and "B" show which of the two masters was read. Their names differ only in letter
  // case, and the first one wins.
  model::AddMaster(*stencil, "Box")->Shapes()->Item(1)->AddNamedRow(api::section::Prop, "A", 0);
  model::AddMaster(*stencil, "BOX")->Shapes()->Item(1)->AddNamedRow(api::section::Prop, "B", 0);
  // The master itself stays in the stencil; only its shape is gone, so there is nothing that could
  // carry rows.
  model::AddMaster(*stencil, "Empty")->Shapes()->Item(1)->Delete();
  model::AddMaster(*stencil, "Crate");
  const QString path = folder.filePath("odd.dvs");
  stencil->SaveAs(path.toStdString());

  ASSERT_TRUE(load(path, false));
  EXPECT_EQ(state.AllMasterNames, QStringList({"Box", "Crate"}));
  EXPECT_EQ(state.SelectedMasterNames, state.AllMasterNames);
  EXPECT_EQ(state.AllMasters().Count(), 2);
  // Crate is taken but has no rows, so the single definition comes from Box.
  ASSERT_EQ(state.AllPropDefs().Count(), 1);
  EXPECT_EQ(state.AllPropDefs().Item(1)->RowName(), "A");
  EXPECT_TRUE(messages().isEmpty());
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
