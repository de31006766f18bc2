/*
 * Works on an application attached to a HostProcess and, where there is something to compare, on
 * an engine created in this process. Helpers such as ViewOf, FailureOf and BatchOn take an
 * application or a page and so run unchanged on either. In those comparisons the local result
 * comes first and is checked to be usable, then the remote one must equal it. Other tests use the
 * remote side alone, for the identity of objects, dropped masters, the saved flag and undo scopes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Styles.h"
#include "host/api/Window.h"
#include "host/bus/proxy/BusLocator.h"
#include "host/model/Engine.h"
#include "tests/host/bus/TestHost.h"

// The same calls on the in-process engine and through the bus give the same answers.
namespace dvn::bus::test {
namespace {

using api::ErrorCode;
using api::HostError;

api::PagePtr SamplePage(api::Application& app) {
  return app.Documents()->Open(DVN_SAMPLE_DRAWING)->Pages()->Item(1);
}

class ProxyTest : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests use remote without
  // checking it.
  void SetUp() override {
    remote = host.attach();
    ASSERT_TRUE(remote);
  }

  HostProcess host;
  api::ApplicationPtr remote;
  api::ApplicationPtr local = model::CreateApplication();
};

// The defaulted comparison is exact for the width too: the double must come through the bus
// unchanged, not just close.
struct ShapeView {
  std::string name;
  double width = 0;
  bool operator==(const ShapeView&) const = default;
};

std::vector<ShapeView> ViewOf(api::Page& page) {
  std::vector<ShapeView> view;
  const api::ShapesPtr shapes = page.Shapes();
  // Collections count from 1, so the last index is Count() itself.
  for (int i = 1; i <= shapes->Count(); ++i) {
    const api::ShapePtr shape = shapes->Item(i);
    view.push_back({shape->Name(), shape->Cells("Width")->ResultIU()});
  }
  return view;
}

TEST_F(ProxyTest, ShowsTheSampleAsTheEngineDoes) {
  const std::vector<ShapeView> expected = ViewOf(*SamplePage(*local));
  // Two empty views would be equal and prove nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(ViewOf(*SamplePage(*remote)), expected);
}

TEST_F(ProxyTest, OneShapeKeepsOneKeyHoweverItIsReached) {
  const api::PagePtr page = SamplePage(*remote);
  const api::ShapePtr first = page->Shapes()->Item(1);
  const api::ShapePtr second = page->Shapes()->Item(2);
  const api::WindowPtr window = remote->ActiveWindow();
  window->DeselectAll();
  window->Select(first, api::kSelectAdd);

  // Five routes to objects already held: by name, through a cell, through the selection, and
  // through the window for page and document. Keys are compared because different routes may
  // return different proxy objects.
  EXPECT_EQ(page->Shapes()->ItemByName(first->Name())->Key(), first->Key());
  EXPECT_EQ(first->Cells("Width")->Shape()->Key(), first->Key());
  EXPECT_EQ(window->Selection()->Item(1)->Key(), first->Key());
  EXPECT_EQ(window->Page()->Key(), page->Key());
  EXPECT_EQ(remote->ActiveDocument()->Key(), window->Document()->Key());
  // Without this, a key that was the same for everything would pass the checks above.
  EXPECT_NE(second->Key(), first->Key());
}

TEST_F(ProxyTest, AShapeIsFoundByNameOrIdInOneCallInsideGroupsToo) {
  for (const api::ApplicationPtr& app : {local, remote}) {
    const api::PagePtr page = SamplePage(*app);
    const api::ShapePtr member = page->DrawRectangle(0, 0, 1, 1);
    const api::ShapePtr outside = page->DrawRectangle(2, 0, 3, 1);
    const api::WindowPtr window = app->ActiveWindow();
    // Clears the selection first, so that the group holds member and leaves outside out.
    window->DeselectAll();
    window->Select(member, api::kSelectAdd);
    window->Group();
    const api::ShapePtr group = window->Selection()->Item(1);
    const api::ShapesPtr shapes = page->Shapes();

    // From the page, the lookup reaches down into the group by name and by id. From the group it
    // finds its member but not a shape beside it.
    EXPECT_EQ(shapes->ItemByName(member->Name())->Key(), member->Key());
    EXPECT_EQ(shapes->ItemFromID(member->ID())->Key(), member->Key());
    EXPECT_EQ(group->Shapes()->ItemFromID(member->ID())->Key(), member->Key());
    EXPECT_THROW(group->Shapes()->ItemFromID(outside->ID()), HostError);
    EXPECT_THROW(shapes->ItemFromID(100000), HostError);
  }
}

TEST_F(ProxyTest, ADrawnShapeIsTheOneOnThePage) {
  const api::PagePtr page = SamplePage(*remote);
  const api::ShapePtr drawn = page->DrawRectangle(1, 1, 3, 2);
  // A new shape takes the last index. Its width is the difference of the x coordinates, 3 - 1 = 2.
  const api::ShapePtr top = page->Shapes()->Item(page->Shapes()->Count());
  EXPECT_EQ(top->Key(), drawn->Key());
  EXPECT_DOUBLE_EQ(top->Cells("Width")->ResultIU(), 2);
}

TEST_F(ProxyTest, ADroppedInstanceKnowsItsMasterAndADrawnShapeNone) {
  const api::MasterPtr lamp =
      remote->Documents()->Open(DVN_SAMPLE_STENCIL)->Masters()->ItemByName("Lamp");
  const api::DocumentPtr drawing = remote->Documents()->Add("");
  const api::PagePtr page = drawing->Pages()->Item(1);
  const api::ShapePtr instance = page->Drop(lamp, 4, 3);
  EXPECT_DOUBLE_EQ(instance->Cells("PinX")->ResultIU(), 4);
  ASSERT_NE(instance->Master(), nullptr);
  // The master is compared with the drawing's own "Lamp", not with the stencil's: the instance
  // belongs to the copy its document holds.
  EXPECT_EQ(instance->Master()->Key(), drawing->Masters()->ItemByName("Lamp")->Key());
  EXPECT_EQ(page->DrawRectangle(0, 0, 1, 1)->Master(), nullptr);
  EXPECT_THROW(page->Drop(nullptr, 1, 1), HostError);
  // A valid master, but from the engine in this process, which the remote host does not know. It
  // must be refused just as null is.
  const api::MasterPtr ofAnotherHost =
      local->Documents()->Open(DVN_SAMPLE_STENCIL)->Masters()->Item(1);
  EXPECT_THROW(page->Drop(ofAnotherHost, 1, 1), HostError);
  // The instance and the rectangle; the two refused drops added nothing.
  EXPECT_EQ(page->Shapes()->Count(), 2);
}

// Styles travel as their names, by calls written apart from the generated ones.
TEST_F(ProxyTest, StylesAreTheEnginesByIndexAndByName) {
  const api::StylesPtr expected = local->Documents()->Open(DVN_SAMPLE_DRAWING)->Styles();
  const api::StylesPtr styles = remote->Documents()->Open(DVN_SAMPLE_DRAWING)->Styles();
  // With no styles the loop below would not run and the test would pass unseen.
  ASSERT_GT(expected->Count(), 0);
  ASSERT_EQ(styles->Count(), expected->Count());
  for (int i = 1; i <= expected->Count(); ++i) {
    const std::string name = expected->Item(i)->Name();
    EXPECT_EQ(styles->Item(i)->Name(), name);
    EXPECT_EQ(styles->ItemByName(name)->Name(), name);
  }
  EXPECT_THROW(styles->ItemByName("No such style"), HostError);
}

TEST_F(ProxyTest, TheSavedFlagFollowsTheDocument) {
  const api::DocumentPtr doc = remote->Documents()->Add("");
  EXPECT_TRUE(doc->Saved());
  doc->Pages()->Item(1)->DrawRectangle(0, 0, 1, 1);
  EXPECT_FALSE(doc->Saved());
}

// Each case runs on a page of the sample; it must fail in the engine.
struct FailingCall {
  const char* what;
  std::function<void(api::Application&, api::Page&)> call;
};

// No case states its error code or message, since the local engine supplies both.
const FailingCall kFailingCalls[] = {
    {"missing shape",
     [](api::Application&, api::Page& page) { page.Shapes()->ItemByName("None"); }},
    {"shape index past the end",
     [](api::Application&, api::Page& page) { page.Shapes()->Item(page.Shapes()->Count() + 1); }},
    {"missing cell",
     [](api::Application&, api::Page& page) { page.Shapes()->Item(1)->Cells("Nope"); }},
    {"formula that does not parse",
     [](api::Application&, api::Page& page) {
       page.Shapes()->Item(1)->Cells("Width")->SetFormula("1+*");
     }},
    {"guarded cell",
     [](api::Application&, api::Page& page) {
       // GUARD protects the formula it wraps, so the plain "3" that follows is refused.
       const api::CellPtr cell = page.DrawRectangle(0, 0, 1, 1)->Cells("Width");
       cell->SetFormula("GUARD(2)");
       cell->SetFormula("3");
     }},
    {"missing style",
     [](api::Application&, api::Page& page) { page.Shapes()->Item(1)->SetStyle("No such style"); }},
    {"missing file",
     [](api::Application& app, api::Page&) { app.Documents()->Open("/nonexistent/drawing.dvg"); }},
    {"batch with a bad formula",
     [](api::Application&, api::Page& page) {
       // The first formula is good and the second is not, so the batch fails at a later entry.
       page.DrawRectangle(0, 0, 1, 1)
           ->SetFormulas({{api::section::Object, 0, api::cell::Width},
                          {api::section::Object, 0, api::cell::Height}},
                         {"2", "(("}, 0);
     }},
};

// Returns nothing when the call succeeds. Only a HostError is turned into a value; another
// exception leaves the function and fails the test.
std::optional<std::pair<ErrorCode, std::string>> FailureOf(const FailingCall& failing,
                                                           api::Application& app) {
  try {
    failing.call(app, *SamplePage(app));
  } catch (const HostError& error) {
    return std::make_pair(error.code(), std::string(error.what()));
  }
  return std::nullopt;
}

TEST_F(ProxyTest, FailuresArriveWithTheEnginesCodeAndMessage) {
  for (const FailingCall& failing : kFailingCalls) {
    SCOPED_TRACE(failing.what);
    const auto expected = FailureOf(failing, *local);
    // If both sides accepted the call, two empty results would compare equal, so the local failure
    // is required first.
    ASSERT_TRUE(expected) << "the engine accepted it";
    EXPECT_EQ(FailureOf(failing, *remote), expected);
  }
}

// Two custom-property rows and the shape's width, written in one call and read in another.
const std::vector<api::SRC> kNumberCells{{api::section::Prop, 0, 0},
                                         {api::section::Prop, 1, 0},
                                         {api::section::Object, 0, api::cell::Width}};
// The cells of kNumberCells in the same order, plus one that holds text. BatchOn writes its
// formulas to this list by position, so the two must be changed together.
const std::vector<api::SRC> kAllCells{{api::section::Prop, 0, 0},
                                      {api::section::Prop, 1, 0},
                                      {api::section::Object, 0, api::cell::Width},
                                      {api::section::Prop, 1, 2}};

// Draws a new shape on each call, writes all four cells and reads back those asked for. The two
// rows must be added before the write, which addresses them as 0 and 1.
std::vector<std::pair<double, std::string>> BatchOn(api::Application& app,
                                                    const std::vector<api::SRC>& read, int flags,
                                                    const std::vector<int>& units) {
  const api::ShapePtr shape = SamplePage(app)->DrawRectangle(0, 0, 2, 1);
  shape->AddSection(api::section::Prop);
  shape->AddRow(api::section::Prop, api::kAppendRow, 0);
  shape->AddRow(api::section::Prop, api::kAppendRow, 0);
  // "Width*3" comes before the "4 in" it depends on: the drawn width of 2 would give 6 in, the new
  // one gives 12 in. The last formula is a quoted text with letters outside ASCII, so its encoding
  // is tested as well.
  shape->SetFormulas(kAllCells, {"2.5*4", "Width*3", "4 in", "\"Größe\""}, 0);
  std::vector<std::pair<double, std::string>> results;
  for (const api::CellResult& result : shape->GetResults(read, flags, units)) {
    results.emplace_back(result.number, result.text);
  }
  return results;
}

TEST_F(ProxyTest, BatchedCallsCarryEveryCell) {
  struct Read {
    // A reference is enough, as the lists it is bound to live as long as the program.
    const std::vector<api::SRC>& cells;
    int flags;
    // Either one unit for all cells or one for each: the second case below has three for its three
    // cells.
    std::vector<int> units;
  };
  const Read reads[] = {
      {kNumberCells, 0, {api::units::Number}},
      {kNumberCells, 0, {api::units::Number, api::units::Millimetres, api::units::Feet}},
      {kAllCells, api::kResultsAsText, {api::units::Number}},
  };
  for (const Read& read : reads) {
    SCOPED_TRACE(read.units.size());
    const auto expected = BatchOn(*local, read.cells, read.flags, read.units);
    ASSERT_EQ(expected.size(), read.cells.size());
    EXPECT_EQ(BatchOn(*remote, read.cells, read.flags, read.units), expected);
  }
}

// A client's batch over the bus is one step, named as the client ends its scope.
TEST_F(ProxyTest, AScopedBatchOverTheBusIsUndoneAsOneStep) {
  const api::DocumentPtr document = remote->Documents()->Add("");
  const api::PagePtr page = remote->ActivePage();
  const api::ShapePtr piece = page->DrawRectangle(1, 1, 2, 2);
  document->BeginUndoScope();
  // The scope covers three changes: a new shape, its position and the width of the old one.
  piece->Duplicate()->Cells("PinX")->SetFormula("4 in");
  piece->Cells("Width")->SetFormula("3 in");
  document->EndUndoScope("Build Stack");
  EXPECT_EQ(document->UndoName(), "Build Stack");
  EXPECT_FALSE(document->Saved());

  document->Undo();
  // One undo takes back all of it: the duplicate is gone and the width falls from 3 to the drawn 2
  // - 1 = 1. The piece stays, as it was drawn before the scope.
  EXPECT_EQ(page->Shapes()->Count(), 1);
  EXPECT_DOUBLE_EQ(piece->Cells("Width")->ResultIU(), 1);
  EXPECT_EQ(document->RedoName(), "Build Stack");
  document->Redo();
  EXPECT_EQ(page->Shapes()->Count(), 2);
  try {
    // Redo has left the document changed again, so a plain Close must fail with it still open;
    // CloseDiscarding then removes it.
    document->Close();
    ADD_FAILURE() << "a changed document closed without being told to discard";
  } catch (const HostError& error) {
    EXPECT_EQ(error.code(), ErrorCode::Failed);
  }
  document->CloseDiscarding();
  EXPECT_EQ(remote->Documents()->Count(), 0);
}

// A client that goes inside its scope leaves its changes as one step; later changes are steps
// of their own.
TEST_F(ProxyTest, AScopeLeftOpenByAClientThatGoesEndsWithIt) {
  const api::DocumentPtr document = remote->Documents()->Add("");
  const api::ShapePtr piece = remote->ActivePage()->DrawRectangle(1, 1, 2, 2);
  const std::string before = document->UndoName();
  {
    // A second client, which goes when this block ends without having called EndUndoScope.
    const api::ApplicationPtr other = BusLocator().Attach();
    ASSERT_TRUE(other);
    other->ActiveDocument()->BeginUndoScope();
    other->ActivePage()->Shapes()->Item(1)->Cells("Width")->SetFormula("3 in");
  }
  // The first client gets no signal of the other's end, so it waits for the name of the last step
  // to change, which shows that the scope has become a step.
  ASSERT_TRUE(WaitFor([&] { return document->UndoName() != before; }));
  // Must come after the wait: while the scope is open, this change could end up in the other
  // client's step.
  piece->Cells("Height")->SetFormula("4 in");

  // The first undo takes back the height alone, from 4 to 1, and leaves the width at 3. The second
  // takes back the width, from 3 to 1.
  document->Undo();
  EXPECT_DOUBLE_EQ(piece->Cells("Height")->ResultIU(), 1);
  EXPECT_DOUBLE_EQ(piece->Cells("Width")->ResultIU(), 3);
  document->Undo();
  EXPECT_DOUBLE_EQ(piece->Cells("Width")->ResultIU(), 1);
}

}  // namespace
}  // namespace dvn::bus::test
