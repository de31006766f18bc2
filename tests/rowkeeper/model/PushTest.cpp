/*
 * Checks how edits to property definitions travel from a stencil's masters to shapes already
 * dropped in a drawing. The fixture loads the stencil into `state` and drops shapes into a second
 * document; each test then changes definitions and runs either ApplyAndPush or the plan, apply and
 * run steps apart. Where the steps are run apart, the plan is made after the edit but before the
 * masters are written. Outcomes are read as maps of row formulas, so a snapshot from before the
 * edit can be compared with the state after an update or an Undo.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "rowkeeper/ApplyChanges.h"
#include "rowkeeper/push/ApplyAndPush.h"
#include "rowkeeper/push/InstancePush.h"
#include "tests/rowkeeper/model/RowkeeperFixture.h"

namespace dvn::rowkeeper::testing {
namespace {

using ShapeRows = std::map<std::string, Row>;

// Rows are walked by position from 0 but keyed by name, so two shapes compare equal even when
// their rows stand in a different order. In each row, index 0 is the value, 1 the prompt, 2 the
// label and 3 the format.
ShapeRows RowsOfShape(const api::ShapePtr& shape) {
  ShapeRows rows;
  for (int r = 0; r < shape->RowCount(api::section::Prop); ++r) {
    Row row;
    for (int c = 0; c < 8; ++c) row.push_back(shape->CellsSRC(api::section::Prop, r, c)->Formula());
    rows[shape->CellsSRC(api::section::Prop, r, 0)->RowName()] = row;
  }
  return rows;
}

// The sample stencil being edited, and a drawing with three desks and a chair dropped from it:
// the first desk's Width and Material set by the user, the third desk grouped with a rectangle.
class PushTest : public RowkeeperTest {
 protected:
  void SetUp() override {
    // The base SetUp has to come first: it creates `app` and the folder that load and sampleCopy
    // use.
    RowkeeperTest::SetUp();
    ASSERT_TRUE(load(sampleCopy()));
    // The drawing is added after the stencil is loaded, because groupThirdDesk needs the active
    // window to show the drawing.
    drawing = app->Documents()->Add("");
    const api::PagePtr page = drawing->Pages()->Item(1);
    for (int i = 0; i < 3; ++i) desks.push_back(page->Drop(stencilMaster("Desk"), 2 + 3 * i, 2));
    chair = page->Drop(stencilMaster("Chair"), 2, 6);
    // Both formulas are set on the first desk alone. The Width one must survive a push, while the
    // Material one must not keep its row from being removed.
    desks[0]->Cells("Prop.Width")->SetFormula("3 ft");
    desks[0]->Cells("Prop.Material")->SetFormula("\"Pine\"");
    groupThirdDesk(page);
  }

  api::MasterPtr stencilMaster(const char* name) {
    return state.WorkDocument->Masters()->ItemByName(name);
  }
  api::ShapePtr drawingMaster(const char* name) {
    // This is the drawing's own copy of the master, which is there once a shape of it has been
    // dropped. Its first shape carries the rows.
    return drawing->Masters()->ItemByName(name)->Shapes()->Item(1);
  }
  void groupThirdDesk(const api::PagePtr& page) {
    const api::ShapePtr box = page->DrawRectangle(10, 1, 11, 2);
    const api::WindowPtr window = app->ActiveWindow();
    // Selecting and grouping act on whatever the active window shows, so a wrong window must stop
    // the setup here.
    ASSERT_EQ(window->Document()->Key(), drawing->Key());
    window->DeselectAll();
    window->Select(desks[2], api::kSelectAdd);
    window->Select(box, api::kSelectAdd);
    window->Group();
    // Having a parent proves the desk now sits inside a group, so a push has to reach below the
    // top level of the page.
    ASSERT_TRUE(desks[2]->Parent());
  }

  // Desk gains Note and loses Material; Width (Desk and Whiteboard) gets a new label, format and
  // value; Chair's Colour is renamed.
  void editMasters() {
    CPropertyDef* note = state.AllPropDefs().Add("Note", state.AllMasters().Item("Desk"));
    state.AllMasters().AddPropRef("Desk", note, false);
    note->setValue(PropertyValue::Text("none"));
    state.AllMasters().RemovePropRef("Desk", state.AllPropDefs().Item("Material"));
    CPropertyDef* width = state.AllPropDefs().Item("Width");
    width->Label = "Top width";
    width->Format = "0.0 u";
    width->Units = 66;
    // Text 7 with units 66 is what the placed desks later show as "7 ft".
    width->setValue(PropertyValue::Text("7"));
    width->IsDirty = true;
    CPropertyDef* colour = state.AllPropDefs().Item("Colour");
    // The rename goes through setRowName; the placed chair must then carry its old Colour value
    // under Color.
    colour->setRowName("Color");
    colour->Label = "Color";
    colour->IsDirty = true;
  }

  std::map<std::string, ShapeRows> placedRows() {
    std::map<std::string, ShapeRows> rows;
    for (std::size_t i = 0; i < desks.size(); ++i)
      rows["desk" + std::to_string(i)] = RowsOfShape(desks[i]);
    rows["chair"] = RowsOfShape(chair);
    // The drawing's copy of the master is part of the snapshot, so comparing snapshots after Undo
    // covers it as well as the four placed shapes.
    rows["Desk master"] = RowsOfShape(drawingMaster("Desk"));
    return rows;
  }

  api::DocumentPtr drawing;
  std::vector<api::ShapePtr> desks;
  api::ShapePtr chair;
};

TEST_F(PushTest, InstancesFollowTheirMastersAndKeepWhatTheUserSet) {
  const auto before = placedRows();
  editMasters();
  // This switch makes ApplyAndPush go on from the masters to the placed shapes; the next test runs
  // the same edit without it.
  state.PushToInstances = true;
  ASSERT_TRUE(ApplyAndPush(state, progress));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();

  for (std::size_t i = 0; i < desks.size(); ++i) {
    SCOPED_TRACE("desk " + std::to_string(i));
    const ShapeRows rows = RowsOfShape(desks[i]);
    EXPECT_FALSE(rows.count("Material"));
    // The at() calls below throw on a missing row, so both rows are asserted first.
    ASSERT_TRUE(rows.count("Note") && rows.count("Width"));
    EXPECT_EQ(rows.at("Note")[0], "\"none\"");
    EXPECT_EQ(rows.at("Width")[2], "\"Top width\"");
    EXPECT_EQ(rows.at("Width")[3], "\"0.0 u\"");
    EXPECT_EQ(rows.at("Width")[1], before.at("desk0").at("Width")[1]) << "the prompt stays";
    EXPECT_EQ(rows.at("Width")[0], i == 0 ? "3 ft" : "7 ft");
  }
  const ShapeRows chairRows = RowsOfShape(chair);
  ASSERT_TRUE(chairRows.count("Color"));
  EXPECT_FALSE(chairRows.count("Colour"));
  EXPECT_EQ(chairRows.at("Color")[2], "\"Color\"");
  EXPECT_EQ(chairRows.at("Color")[0], before.at("chair").at("Colour")[0]);
  // The second desk is the one to compare with: it has no values of its own, while the first would
  // differ by its 3 ft width.
  EXPECT_EQ(RowsOfShape(drawingMaster("Desk")), RowsOfShape(desks[1]))
      << "the drawing's copy of the master follows, so later drops match";

  EXPECT_EQ(drawing->UndoName(), "Update Placed Shapes");
  // A single Undo must restore all five snapshot entries, including the first desk's removed
  // Material row.
  drawing->Undo();
  EXPECT_EQ(placedRows(), before) << "the drawing's update is one undo step";
}

TEST_F(PushTest, WithoutTheOptionNoPlacedShapeChanges) {
  const auto before = placedRows();
  editMasters();
  ASSERT_TRUE(ApplyAndPush(state, progress));
  // The stencil's master does gain Note, which shows that the apply ran and only the push was left
  // out.
  EXPECT_EQ(RowsOfShape(stencilMaster("Desk")->Shapes()->Item(1)).count("Note"), 1u);
  EXPECT_EQ(placedRows(), before);
}

TEST_F(PushTest, ThePlanCountsInstancesAndWhatTheirKeptValuesLose) {
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  width->Units = 66;
  width->setValue(PropertyValue::Text("7"));
  width->IsDirty = true;
  {
    // The inner scope lets go of this plan before the definitions change again and a second one is
    // made.
    const auto push = PlanInstancePush(state);
    const std::vector<InstanceCount> counts = push->counts();
    // Only masters that use Width are counted: Chair is placed but absent, and Whiteboard is
    // listed although none was dropped.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].master, "Desk");
    EXPECT_EQ(counts[0].placed, 3);
    EXPECT_EQ(counts[0].changing, 2) << "the first desk keeps its own width";
    EXPECT_EQ(counts[1].master, "Whiteboard");
    EXPECT_EQ(counts[1].placed, 0);
    EXPECT_TRUE(push->checks().isEmpty());
  }
  CPropertyDef* material = state.AllPropDefs().Item("Material");
  // Pine is not in this list, so values of Pine no longer fit. The one set on the drawing's copy
  // below gives the first check, and the first desk's own from SetUp gives the second.
  material->Format = "Oak;Steel;Walnut";
  material->IsDirty = true;
  drawingMaster("Desk")->Cells("Prop.Material")->SetFormula("\"Pine\"");
  const auto push = PlanInstancePush(state);
  // The new Material format reaches the first desk too, so the count rises from 2 to 3 although
  // its width is still kept.
  EXPECT_EQ(push->counts()[0].changing, 3);
  const QString drawingName = QString::fromStdString(drawing->Name());
  EXPECT_EQ(push->checks(),
            QStringList({"The copy of Desk in " + drawingName +
                             " keeps a Material value that its new type or format cannot read.",
                         "1 placed shape of Desk keeps a Material value that its new type or "
                         "format cannot read."}));
}

// A shape deleted between the plan and the update: the update stops there with false; what
// it wrote is one step to undo.
TEST_F(PushTest, AFailedUpdateStopsWithFalseAndWhatItWroteIsOneStep) {
  const auto before = placedRows();
  editMasters();
  const auto push = PlanInstancePush(state);
  // Deleting after planning leaves the plan with a shape that is gone, which is what makes run
  // fail partway.
  desks[1]->Delete();
  ASSERT_TRUE(ApplyChanges(state, progress));
  EXPECT_FALSE(push->run(progress, "."));
  EXPECT_FALSE(progress.shown);
  // The first desk comes before the deleted one and is already updated when run stops.
  EXPECT_EQ(RowsOfShape(desks[0]).count("Note"), 1u);
  EXPECT_EQ(drawing->UndoName(), "Update Placed Shapes");
  drawing->Undo();
  // Entries are compared one by one because placedRows would also read the deleted desk.
  EXPECT_EQ(RowsOfShape(desks[0]), before.at("desk0"));
  EXPECT_EQ(RowsOfShape(drawingMaster("Desk")), before.at("Desk master"));
}

TEST_F(PushTest, ApplyThenPushTellsAFailedUpdateFromAFailedApply) {
  editMasters();
  const auto push = PlanInstancePush(state);
  desks[1]->Delete();
  EXPECT_EQ(ApplyThenPush(state, *push, progress), PushOutcome::InstancesNotUpdated);
  EXPECT_TRUE(messages().isEmpty()) << "the caller says what failed";
  EXPECT_EQ(RowsOfShape(stencilMaster("Desk")->Shapes()->Item(1)).count("Note"), 1u)
      << "the masters are written";

  // Without the work masters the apply step itself fails, and the outcome must say so instead of
  // blaming the instances.
  state.WorkMasters = nullptr;
  EXPECT_EQ(ApplyThenPush(state, *push, progress), PushOutcome::NotApplied);
}

TEST_F(PushTest, InAnEditedDrawingMastersAndInstancesChangeAsOneStep) {
  const QString path = folder.filePath("room.dvg");
  drawing->SaveAs(path.toStdString());
  drawing->Close();
  // Both documents are closed so that load can open the saved drawing as the work document, with
  // masters and instances in one file.
  state.WorkDocument->Close();
  ASSERT_TRUE(load(path));
  const api::ShapePtr desk = state.WorkDocument->Pages()->Item(1)->Shapes()->Item(1);
  ASSERT_TRUE(desk->Master());
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  width->Label = "Top width";
  width->IsDirty = true;
  state.PushToInstances = true;
  ASSERT_TRUE(ApplyAndPush(state, progress));
  EXPECT_EQ(RowsOfShape(desk).at("Width")[2], "\"Top width\"");
  // The step bears the name of the property change, not "Update Placed Shapes", because masters
  // and instances share one document and one undo step.
  EXPECT_EQ(state.WorkDocument->UndoName(), "Change Properties");
  state.WorkDocument->Undo();
  EXPECT_EQ(RowsOfShape(desk).at("Width")[2], "\"Width\"");
  EXPECT_EQ(RowsOfShape(state.WorkDocument->Masters()->ItemByName("Desk")->Shapes()->Item(1))
                .at("Width")[2],
            "\"Width\"");
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
