/*
 * Checks how a dropped master is tied to the drawing it lands in: the copy of a stencil's master,
 * the instance's link to it, and what saving, undo, pasting and refusal do to both. The fixture
 * writes a small stencil to disk and opens it beside the drawing that the base fixture supplies as
 * doc and page. The tests drop masters on that page and compare keys, which tell whether two
 * handles mean the same object.
 */
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "host/api/Masters.h"
#include "host/model/Headless.h"
#include "tests/host/model/EngineFixture.h"

namespace dvn::model::testing {
namespace {

using api::ErrorCode;
namespace fs = std::filesystem;

// A stencil whose master holds a desk top with a property and a label that refers to it.
constexpr const char* kStencil = R"(<?xml version="1.0"?>
<drawvane version='1' type='stencil'>
 <style name='Normal' />
 <master name='Desk'>
  <shape id='1' name='Top' type='shape' text='Desk'>
   <cell n='PinX' f='1' />
   <cell n='PinY' f='1' />
   <cell n='Width' f='2' />
   <cell n='Height' f='1' />
   <section n='243'>
    <row name='Material'>
     <cell i='0' f='"Oak"' />
    </row>
   </section>
  </shape>
  <shape id='2' name='Label' type='shape'>
   <cell n='PinX' f='2' />
   <cell n='PinY' f='3' />
   <cell n='Width' f='Top!Width' />
   <cell n='Height' f='0.5' />
  </shape>
 </master>
</drawvane>
)";

class MasterLinks : public EngineTest {
 protected:
  // The folder name carries the process id so that test processes running at once don't share it,
  // and it is emptied first in case an earlier run left files. The stream is a temporary, so the
  // stencil is flushed and closed before Open reads it.
  MasterLinks() {
    folder = fs::path(::testing::TempDir()) / ("links-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "desks.dvs") << kStencil;
    stencil = app->Documents()->Open((folder / "desks.dvs").string());
    desk = stencil->Masters()->ItemByName("Desk");
  }
  ~MasterLinks() override { fs::remove_all(folder); }

  int shapeCount() { return page->Shapes()->Count(); }

  fs::path folder;
  api::DocumentPtr stencil;
  api::MasterPtr desk;
};

TEST_F(MasterLinks, AStencilsMasterIsCopiedOnceAndTheInstanceLinksToTheCopy) {
  const api::ShapePtr first = page->Drop(desk, 5, 4);
  const api::ShapePtr second = page->Drop(desk, 8, 2);

  ASSERT_EQ(doc->Masters()->Count(), 1);
  const api::MasterPtr copied = doc->Masters()->Item(1);
  EXPECT_EQ(copied->Name(), "Desk");
  EXPECT_EQ(copied->Shapes()->Count(), 2);
  for (const api::ShapePtr& instance : {first, second}) {
    ASSERT_NE(instance->Master(), nullptr);
    EXPECT_EQ(instance->Master()->Key(), copied->Key());
  }
  EXPECT_EQ(stencil->Masters()->Count(), 1);

  // The master's top has its pin at (1,1), so dropping it at (5,4) shifts the instance by (4,3).
  // The label's pin goes from (2,3) to (6,6) by the same shift.
  EXPECT_DOUBLE_EQ(value(first, "PinX"), 5);
  EXPECT_DOUBLE_EQ(value(first, "PinY"), 4);
  EXPECT_EQ(formula(first, "Prop.Material"), "\"Oak\"");
  ASSERT_EQ(shapeCount(), 4);
  // The first drop's label comes right after its top. The link sits on the shape that Drop
  // returned, and the label has none.
  const api::ShapePtr label = page->Shapes()->Item(2);
  EXPECT_EQ(label->Master(), nullptr);
  EXPECT_DOUBLE_EQ(value(label, "PinX"), 6);
  EXPECT_DOUBLE_EQ(value(label, "PinY"), 6);
  set(first, "Width", "3");
  // The label's width is Top!Width in the stencil. That it follows the instance means the
  // reference now points at the copied top.
  EXPECT_DOUBLE_EQ(value(label, "Width"), 3);

  // These are the top and label of the second drop, so a drop replaces the earlier selection.
  ASSERT_EQ(window->Selection()->Count(), 2);
  EXPECT_EQ(window->Selection()->Item(1)->Key(), second->Key());
}

TEST_F(MasterLinks, AMasterOfTheSameDocumentIsLinkedAsItIs) {
  const api::MasterPtr own = AddMaster(*doc, "Crate");
  const api::ShapePtr instance = page->Drop(own, 2, 2);
  ASSERT_NE(instance->Master(), nullptr);
  EXPECT_EQ(instance->Master()->Key(), own->Key());
  EXPECT_EQ(doc->Masters()->Count(), 1);
  EXPECT_EQ(doc->UndoName(), "Drop Shape");
}

// The drawing's own master of that name stands for the stencil's, and the instance is a copy
// of it: the instances of one master of a drawing are all alike.
TEST_F(MasterLinks, ADrawingsMasterOfTheSameNameIsReused) {
  const api::MasterPtr own = AddMaster(*doc, "desk");
  const api::ShapePtr instance = page->Drop(desk, 3, 3);
  EXPECT_EQ(doc->Masters()->Count(), 1);
  EXPECT_EQ(instance->Master()->Key(), own->Key());
  // The stencil's desk would have added two shapes, with a top 2 wide. One shape of width 1 comes
  // from the drawing's own master, matched although its name is in lower case.
  EXPECT_EQ(shapeCount(), 1);
  EXPECT_DOUBLE_EQ(value(instance, "Width"), 1);
}

TEST_F(MasterLinks, TheLinkSurvivesSavingUndoRedoDuplicateAndPaste) {
  rect(0, 0, 1, 1);
  // Duplicate copies the top without its label, which gives four shapes in order: rectangle, top,
  // label, second top.
  const api::ShapePtr copy = page->Drop(desk, 5, 4)->Duplicate();
  ASSERT_NE(copy->Master(), nullptr);
  EXPECT_EQ(copy->Master()->Name(), "Desk");

  const fs::path path = folder / "room.dvg";
  doc->SaveAs(path.string());
  doc->Close();
  const api::DocumentPtr reopened = app->Documents()->Open(path.string());
  const api::ShapesPtr shapes = reopened->Pages()->Item(1)->Shapes();
  ASSERT_EQ(shapes->Count(), 4);
  EXPECT_EQ(shapes->Item(1)->Master(), nullptr);
  EXPECT_EQ(shapes->Item(2)->Master()->Key(), reopened->Masters()->Item(1)->Key());
  EXPECT_EQ(shapes->Item(3)->Master(), nullptr);
  EXPECT_EQ(shapes->Item(4)->Master()->Key(), reopened->Masters()->Item(1)->Key());

  shapes->Item(4)->Delete();
  reopened->Undo();
  EXPECT_EQ(shapes->Item(4)->Master()->Name(), "Desk");
  reopened->Redo();
  reopened->Undo();

  const api::WindowPtr from = WindowOf(*reopened);
  from->DeselectAll();
  from->Select(shapes->Item(2), api::kSelectAdd);
  CopyShapes(*app, *from);
  const api::DocumentPtr other = app->Documents()->Add("");
  PasteShapes(*app, *WindowOf(*other));
  const api::ShapePtr pasted = other->Pages()->Item(1)->Shapes()->Item(1);
  ASSERT_EQ(other->Masters()->Count(), 1);
  EXPECT_EQ(pasted->Master()->Key(), other->Masters()->Item(1)->Key());
  // Pasting brought the master along in the same step, so one undo takes the shape's master away
  // again.
  other->Undo();
  EXPECT_EQ(other->Masters()->Count(), 0);
}

TEST_F(MasterLinks, UndoingTheDropRemovesTheInstanceAndTheCopiedMaster) {
  page->Drop(desk, 5, 4);
  doc->Undo();
  EXPECT_EQ(shapeCount(), 0);
  EXPECT_EQ(doc->Masters()->Count(), 0);
  doc->Redo();
  ASSERT_EQ(shapeCount(), 2);
  // Redo has to bring back the link as well as the shapes and the master.
  EXPECT_EQ(page->Shapes()->Item(1)->Master()->Key(), doc->Masters()->Item(1)->Key());
}

// A link to a name the document has no master for does not stop the file from opening.
TEST_F(MasterLinks, AMissingMastersLinkReadsAsNone) {
  std::ofstream(folder / "gone.dvg") << R"(<?xml version="1.0"?>
<drawvane version='1' type='drawing'>
 <page name='Page-1'>
  <shape id='1' name='Sheet.1' type='shape' master='Gone' />
 </page>
</drawvane>
)";
  const api::DocumentPtr gone = app->Documents()->Open((folder / "gone.dvg").string());
  EXPECT_EQ(gone->Pages()->Item(1)->Shapes()->Item(1)->Master(), nullptr);
}

TEST_F(MasterLinks, ARefusedDropChangesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, page->Drop(nullptr, 1, 1));
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, page->Drop(desk, nan, 1));
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, page->Drop(desk, 1, INFINITY));
  const api::MasterPtr editing = desk->Open();
  // The master that Open returned for editing can't be dropped.
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, page->Drop(editing, 1, 1));
  editing->Close();
  stencil->CloseDiscarding();
  // With its stencil closed the handle reaches nothing, which is NotFound and not BadArgument.
  EXPECT_HOST_ERROR(ErrorCode::NotFound, page->Drop(desk, 1, 1));
  EXPECT_EQ(shapeCount(), 0);
  EXPECT_EQ(doc->Masters()->Count(), 0);
  // An empty name means there is no step to undo.
  EXPECT_EQ(doc->UndoName(), "");
}

}  // namespace
}  // namespace dvn::model::testing
