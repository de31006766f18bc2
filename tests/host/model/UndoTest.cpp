/*
 * Drives a document's undo history through the public calls: edits, then Undo and Redo, with cells
 * and shape names read in between. A step holds what one call changed, or what a scope enclosed,
 * and carries the name that UndoName reports. The saved state is tied to a place in this history.
 * The tests count steps exactly, so an added edit shifts the undos after it.
 */
#include <string>
#include <vector>

#include "host/model/UndoHistory.h"
#include "tests/host/model/EngineFixture.h"

namespace dvn::model::testing {
namespace {

using api::ErrorCode;

class Undo : public EngineTest {
 protected:
  std::vector<std::string> names() {
    std::vector<std::string> all;
    api::ShapesPtr shapes = page->Shapes();
    for (int i = 1; i <= shapes->Count(); ++i) all.push_back(shapes->Item(i)->Name());
    return all;
  }
};

TEST_F(Undo, EachChangeIsOneStepUndoneAndRedoneInTurn) {
  auto a = rect(0, 0, 2, 1);
  set(a, "Width", "3 in");
  auto copy = a->Duplicate();
  const std::vector<std::string> built = names();
  EXPECT_EQ(doc->UndoName(), "Duplicate");

  doc->Undo();
  EXPECT_EQ(names(), std::vector<std::string>{a->Name()});
  EXPECT_EQ(doc->RedoName(), "Duplicate");
  doc->Undo();
  EXPECT_DOUBLE_EQ(value(a, "Width"), 2);
  EXPECT_EQ(formula(a, "Width"), "2");
  doc->Undo();
  EXPECT_TRUE(names().empty());
  // Three steps were made and three undone, so nothing is left.
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, doc->Undo());

  doc->Redo();
  doc->Redo();
  EXPECT_DOUBLE_EQ(value(a, "Width"), 3);
  doc->Redo();
  EXPECT_EQ(names(), built);
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, doc->Redo());
  // Handles taken before still reach their shapes once the document was rebuilt.
  EXPECT_DOUBLE_EQ(value(copy, "Width"), 3);
}

TEST_F(Undo, ANewChangeForgetsWhatWasUndoneAndARefusedOneLeavesNoStep) {
  auto a = rect(0, 0, 1, 1);
  set(a, "Width", "2");
  doc->Undo();
  set(a, "Height", "4");
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, doc->Redo());
  EXPECT_HOST_ERROR(ErrorCode::BadFormula, set(a, "Height", "NOSUCH()"));
  EXPECT_HOST_ERROR(ErrorCode::NotFound, a->SetStyle("No such style"));
  // One undo reaches the height because the two refused calls left no step. Width had gone back to
  // 1 before that.
  doc->Undo();
  EXPECT_DOUBLE_EQ(value(a, "Height"), 1);
  EXPECT_DOUBLE_EQ(value(a, "Width"), 1);
}

TEST_F(Undo, AScopeMakesABatchOneNamedStep) {
  auto a = rect(0, 0, 1, 1);
  doc->BeginUndoScope();
  auto b = a->Duplicate();
  set(b, "PinX", "4");
  // The inner scope adds neither a step nor a name; the outer end closes and names the batch.
  doc->BeginUndoScope();
  groupOf({a, b});
  doc->EndUndoScope("inner");
  doc->EndUndoScope("Build Stack");
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, doc->EndUndoScope("none open"));
  EXPECT_EQ(doc->UndoName(), "Build Stack");

  doc->Undo();
  EXPECT_EQ(names(), std::vector<std::string>{a->Name()});
  EXPECT_EQ(doc->UndoName(), "Draw Rectangle");
  doc->Redo();
  // Both rectangles are members now, so the page lists just the group.
  EXPECT_EQ(names().size(), 1U);
  EXPECT_TRUE(page->Shapes()->Item(1)->IsGroup());
}

TEST_F(Undo, UndoEndsAScopeItsClientLeftOpen) {
  auto a = rect(0, 0, 1, 1);
  doc->BeginUndoScope();
  set(a, "Width", "5");
  set(a, "Height", "6");
  // The two writes are undone as one step, and the scope is gone, so the EndUndoScope below has
  // nothing to end.
  doc->Undo();
  EXPECT_DOUBLE_EQ(value(a, "Width"), 1);
  EXPECT_DOUBLE_EQ(value(a, "Height"), 1);
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, doc->EndUndoScope("late"));
}

TEST_F(Undo, AddedSectionsAndRowsGoAgainInTurn) {
  auto a = rect(0, 0, 1, 1);
  a->AddSection(api::section::Scratch);
  a->AddRow(api::section::Scratch, api::kAppendRow, 0);
  set(a, "Scratch.X1", "7");
  a->AddNamedRow(api::section::Prop, "Count", 0);
  a->AddRow(api::section::Scratch, 0, 0);  // before the first: rows and references move
  set(a, "Width", "Scratch.X2");
  // The inserted row pushed the one holding 7 from X1 to X2.
  EXPECT_DOUBLE_EQ(value(a, "Width"), 7);

  doc->Undo();
  doc->Undo();
  EXPECT_EQ(a->RowCount(api::section::Scratch), 1);
  EXPECT_DOUBLE_EQ(value(a, "Scratch.X1"), 7);
  // Adding the named row had made the Prop section too, so undoing it removes the section.
  doc->Undo();
  EXPECT_FALSE(a->SectionExists(api::section::Prop, 0));
  doc->Undo();
  doc->Undo();
  EXPECT_EQ(a->RowCount(api::section::Scratch), 0);
  EXPECT_TRUE(a->SectionExists(api::section::Scratch, 0));
  doc->Undo();
  EXPECT_FALSE(a->SectionExists(api::section::Scratch, 0));
  // Six steps follow the drawing: section, row, X1, named row, inserted row and width.
  for (int i = 0; i < 6; ++i) doc->Redo();
  EXPECT_EQ(a->RowCount(api::section::Scratch), 2);
  EXPECT_DOUBLE_EQ(value(a, "Width"), 7);
}

// A SETF write is part of the step whose recalculation made it.
TEST_F(Undo, WritesBySetfAreUndoneWithTheirStep) {
  auto a = rect(0, 0, 1, 1);
  a->AddSection(api::section::Scratch);
  a->AddRow(api::section::Scratch, api::kAppendRow, 0);
  set(a, "Scratch.Y1", "1");
  set(a, "Scratch.X1", "SETF(\"Scratch.Y1\",5)");
  // Recalculating X1 wrote 5 over the 1 in Y1.
  EXPECT_EQ(formula(a, "Scratch.Y1"), "5");
  doc->Undo();
  EXPECT_EQ(formula(a, "Scratch.Y1"), "1");
  EXPECT_EQ(formula(a, "Scratch.X1"), "");
}

TEST_F(Undo, SavedFollowsTheHistoryAndCloseAsksToDiscard) {
  const std::string path = ::testing::TempDir() + "/undo-saved.dvg";
  EXPECT_TRUE(doc->Saved());
  auto a = rect(0, 0, 1, 1);
  EXPECT_FALSE(doc->Saved());
  doc->SaveAs(path);
  EXPECT_TRUE(doc->Saved());
  set(a, "Width", "2");
  EXPECT_FALSE(doc->Saved());
  // This undo returns to the point of the save. The next one goes behind it, and the document
  // counts as changed again.
  doc->Undo();
  EXPECT_TRUE(doc->Saved());
  doc->Undo();
  EXPECT_FALSE(doc->Saved());
  // A refused Close leaves the document open, so the redo below still works.
  EXPECT_HOST_ERROR(ErrorCode::Failed, doc->Close());
  EXPECT_EQ(app->Documents()->Count(), 1);
  doc->Redo();
  EXPECT_TRUE(doc->Saved());
  doc->Close();
  EXPECT_EQ(app->Documents()->Count(), 0);

  auto other = app->Documents()->Add("");
  other->Pages()->Item(1)->DrawRectangle(0, 0, 1, 1);
  other->CloseDiscarding();
  EXPECT_EQ(app->Documents()->Count(), 0);
}

TEST_F(Undo, TheHistoryKeepsItsNewestSteps) {
  auto a = rect(0, 0, 1, 1);
  const int steps = static_cast<int>(detail::UndoHistory::kMaxSteps) + 10;
  for (int i = 1; i <= steps; ++i) set(a, "Width", std::to_string(i));
  int undone = 0;
  while (!doc->UndoName().empty()) {
    doc->Undo();
    ++undone;
  }
  EXPECT_EQ(undone, static_cast<int>(detail::UndoHistory::kMaxSteps));
  // The drawing and the first 10 widths fell off the old end, so undoing all that is kept stops at
  // width 10. The state the document started in can't be reached any more, hence it isn't saved.
  EXPECT_DOUBLE_EQ(value(a, "Width"), steps - static_cast<int>(detail::UndoHistory::kMaxSteps));
  EXPECT_FALSE(doc->Saved());
}

}  // namespace
}  // namespace dvn::model::testing
