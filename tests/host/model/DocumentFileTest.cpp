/*
 * Drives the engine through its public api to check that drawings and stencils survive saving and
 * reopening, that unusable files are refused without side effects, and that edits to an opened
 * master reach it on close. The fixture adds an empty folder to the open drawing that EngineTest
 * supplies, and buildRichDrawing fills that drawing for tests needing varied content. Tests save,
 * close and reopen through app, then compare formulas, values, file bytes or error codes. The
 * sample tests use no fixture: they create an application themselves and read files from
 * DVN_SAMPLES_DIR.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "host/api/Masters.h"
#include "host/model/Headless.h"
#include "tests/host/model/EngineFixture.h"

namespace dvn::model::testing {
namespace {

using api::ErrorCode;
namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged, so two files can be compared exactly. A file that cannot
// be opened gives an empty string, not an error.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class DocumentFiles : public EngineTest {
 protected:
  // The process id keeps test processes running side by side out of each other's folder. Removing
  // the folder first clears leftovers from an earlier run that had the same id.
  DocumentFiles() {
    folder = fs::path(::testing::TempDir()) / ("files-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~DocumentFiles() override { fs::remove_all(folder); }

  // A drawing using every kind of content: a group of shapes with references between them,
  // every kind of section, named rows, a guarded formula, text, a style, a line and a master.
  void buildRichDrawing() {
    auto a = rect(1, 1, 3, 2);
    a->SetName("Left end");
    // Tabs, quotes and angle brackets must be escaped in XML, so this text shows whether saving
    // and loading restore it exactly.
    a->SetText("Tab\tand \"quotes\" <here>");
    a->SetStyle("Text Only");
    auto b = rect(4, 1, 5, 3);
    // The members span (1,1) to (5,3), so the group is 4 wide and 2 high. Tests rely on b being
    // its second member.
    auto g = groupOf({a, b});
    g->AddNamedRow(api::section::Prop, "Height", 3);
    set(g, "Prop.Height", "Height");
    set(g, "Prop.Height.Format", "\"0.### u\"");
    // SETF copies Prop.Height into Height whenever the property changes, while the property's own
    // formula reads Height. This is the feedback loop that the reopen test exercises with a new
    // height.
    g->AddNamedRow(api::section::User, "Calculate_Height", 0);
    set(g, "User.Calculate_Height", "DEPENDSON(Prop.Height) + SETF(\"Height\", Prop.Height)");
    g->AddRow(api::section::Actions, 0, 0);
    set(g, "Actions.Action", "DOCMD(1312)");
    set(g, "EventDblClick", "OPENTEXTWIN()");
    g->AddRow(api::section::Scratch, api::kAppendRow, 0);
    // The second row is needed because D2 below addresses column D of row 2.
    g->AddRow(api::section::Scratch, api::kAppendRow, 0);
    set(g, "Scratch.D2", "\"Stack\"");
    set(b, "Width", "Guard('Left end'!Width*2)");
    set(b, "Geometry1.A0", "1");
    // Drawn after the grouping, the line follows the group on the page. The reopen test takes
    // Item(1) to be the group.
    page->DrawLine(0, 0, 2, 2);
    auto master = AddMaster(*doc, "Crate");
    auto shape = master->Shapes()->Item(1);
    shape->AddNamedRow(api::section::Prop, "Weight", 0);
    set(shape, "Prop.Weight", "12.5");
  }

  fs::path folder;
};

// Saving, loading and saving again must give identical bytes, which covers stored content in one
// comparison. The later checks show that the loaded document also recalculates, guards its cells
// and runs its events.
TEST_F(DocumentFiles, SavedDocumentsReopenWithEveryFormulaAndRecomputedValues) {
  buildRichDrawing();
  fs::path first = folder / "rich.dvg";
  doc->SaveAs(first.string());
  EXPECT_EQ(doc->FullName(), first.string());
  EXPECT_EQ(doc->Name(), "rich.dvg");
  // The document must be closed first: opening a path that is already open only activates that
  // document and would not read the file.
  doc->Close();

  auto reopened = app->Documents()->Open(first.string());
  EXPECT_FALSE(reopened->ReadOnly());
  fs::path second = folder / "again.dvg";
  reopened->SaveAs(second.string());
  EXPECT_EQ(contents(first), contents(second));

  auto shapes = reopened->Pages()->Item(1)->Shapes();
  auto g = shapes->Item(1);
  // The name was stored as "Left end", so the lookup ignores case. It also reaches a shape inside
  // a group from the page's own collection.
  auto end = shapes->ItemByName("left end");
  auto b = g->Shapes()->Item(2);
  EXPECT_EQ(end->Text(), "Tab\tand \"quotes\" <here>");
  EXPECT_EQ(end->Style(), "Text Only");
  EXPECT_DOUBLE_EQ(value(b, "Width"), 2 * value(end, "Width"));
  EXPECT_HOST_ERROR(ErrorCode::Guarded, set(b, "Width", "1"));
  EXPECT_EQ(g->Cells("Scratch.D2")->ResultStr(api::units::Number), "Stack");
  EXPECT_EQ(g->Cells("Prop.Height")->RowName(), "Height");

  set(g, "Prop.Height", "4 in");
  // The new property value passes through SETF into the group's Height. Member b filled the full
  // height of the group, so its Height is the group's times 1 and becomes 4 as well.
  EXPECT_DOUBLE_EQ(value(g, "Height"), 4);
  EXPECT_DOUBLE_EQ(value(b, "Height"), 4);
  g->DoubleClick();
  EXPECT_EQ(CommandsOf(*app).commands().back().function, "OPENTEXTWIN");

  auto crate = reopened->Masters()->ItemByName("crate");
  EXPECT_DOUBLE_EQ(value(crate->Shapes()->Item(1), "Prop.Weight"), 12.5);
  // New shapes must get ids that the loaded ones do not use. A duplicate would leave the set
  // smaller than the shape count.
  auto fresh = reopened->Pages()->Item(1)->DrawRectangle(0, 0, 1, 1);
  std::set<int> ids;
  for (int i = 1; i <= shapes->Count(); ++i) ids.insert(shapes->Item(i)->ID());
  EXPECT_EQ(ids.count(fresh->ID()), 1u);
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(shapes->Count()));
}

// Shape names are unique per page only: a rename rewrites the references of its own page.
TEST_F(DocumentFiles, RenamingAShapeLeavesReferencesOnOtherPagesAlone) {
  const fs::path path = folder / "two pages.dvg";
  // Both pages hold a Box and a Ref that names it, so a rename reaching too far would show on the
  // second page. The temporary stream closes at the end of the statement, so the file is complete
  // before it is opened.
  std::ofstream(path) << R"(<drawvane version="1" type="drawing">
 <page name="Page-1">
  <shape id="1" name="Box"><cell n="Width" f="1"/></shape>
  <shape id="2" name="Ref"><cell n="Width" f="Box!Width*2"/></shape>
 </page>
 <page name="Page-2">
  <shape id="3" name="Box"><cell n="Width" f="5"/></shape>
  <shape id="4" name="Ref"><cell n="Width" f="Box!Width*3"/></shape>
 </page>
</drawvane>)";
  auto opened = app->Documents()->Open(path.string());
  auto first = opened->Pages()->Item(1)->Shapes();
  auto second = opened->Pages()->Item(2)->Shapes();
  first->ItemByName("Box")->SetName("Crate");
  EXPECT_EQ(first->ItemByName("Ref")->Cells("Width")->Formula(), "Crate!Width*2");
  EXPECT_EQ(second->ItemByName("Ref")->Cells("Width")->Formula(), "Box!Width*3");
  // Changing the second page's Box to 6 must give 6*3 = 18, which shows that its Ref is still
  // bound to that Box and not just spelled the same.
  second->ItemByName("Box")->Cells("Width")->SetFormula("6");
  EXPECT_DOUBLE_EQ(second->ItemByName("Ref")->Cells("Width")->ResultIU(), 18);
}

TEST_F(DocumentFiles, OpeningAnOpenFileActivatesItAndACopyIsUntitled) {
  buildRichDrawing();
  fs::path path = folder / "doc.dvg";
  doc->SaveAs(path.string());
  // Another document becomes active here, so the checks below can tell that Open switched back.
  // The count stays at two: the saved drawing and this one.
  app->Documents()->Add("");
  EXPECT_EQ(app->Documents()->Open(path.string())->Key(), doc->Key());
  EXPECT_EQ(app->ActiveDocument()->Key(), doc->Key());
  EXPECT_EQ(app->Documents()->Count(), 2);

  // A copy is a separate document with no path, even while its source is open. Save therefore has
  // no target and is refused.
  auto copy = app->Documents()->OpenEx(path.string(), api::kOpenCopy);
  EXPECT_NE(copy->Key(), doc->Key());
  EXPECT_EQ(copy->FullName(), "");
  // A find from the end limited to position 0 tests for a prefix, leaving the rest of the
  // generated name open.
  EXPECT_EQ(copy->Name().rfind("Drawing", 0), 0u);
  EXPECT_EQ(app->ActiveDocument()->Key(), copy->Key());
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, copy->Save());
  std::string before = contents(path);
  copy->Pages()->Item(1)->Shapes()->Item(1)->Delete();
  copy->CloseDiscarding();
  EXPECT_EQ(contents(path), before);
}

// Saved is followed through new, changed, saved and reopened documents. Refused writes must not
// clear it, while closing an edited master copy must.
TEST_F(DocumentFiles, SavedHoldsUntilAChangeAndReturnsWithSaving) {
  EXPECT_TRUE(doc->Saved());
  auto shape = rect(1, 1, 2, 2);
  EXPECT_FALSE(doc->Saved());
  fs::path path = folder / "saved.dvg";
  doc->SaveAs(path.string());
  EXPECT_TRUE(doc->Saved());

  EXPECT_HOST_ERROR(ErrorCode::BadFormula, shape->Cells("Width")->SetFormula("1+*"));
  // The first formula is valid and the second is not. Saved staying true shows that the valid one
  // did not count as a change on its own.
  EXPECT_HOST_ERROR(ErrorCode::BadFormula,
                    shape->SetFormulas({{api::section::Object, 0, api::cell::Width},
                                        {api::section::Object, 0, api::cell::Height}},
                                       {"3", "(("}, 0));
  EXPECT_TRUE(doc->Saved()) << "a refused write changes nothing";

  AddMaster(*doc, "Crate");
  doc->Save();
  // The edit is made on the opened copy and reaches the master when the copy closes, which makes
  // the owning document unsaved again.
  auto copy = doc->Masters()->ItemByName("Crate")->Open();
  copy->Shapes()->Item(1)->AddSection(api::section::Prop);
  copy->Close();
  EXPECT_FALSE(doc->Saved());
  doc->Save();
  doc->Close();

  auto reopened = app->Documents()->Open(path.string());
  EXPECT_TRUE(reopened->Saved());
  auto copyOfFile = app->Documents()->OpenEx(path.string(), api::kOpenCopy);
  EXPECT_TRUE(copyOfFile->Saved());
}

TEST_F(DocumentFiles, AFileThatCannotBeWrittenOpensReadOnly) {
  fs::path path = folder / "locked.dvg";
  doc->SaveAs(path.string());
  doc->Close();
  ::chmod(path.c_str(), 0444);
  // The mode set above leaves no write permission, which shows as ReadOnly. Save is then refused,
  // but SaveAs to another path succeeds and lifts the state, since the document now belongs to a
  // writable file.
  auto locked = app->Documents()->Open(path.string());
  EXPECT_TRUE(locked->ReadOnly());
  EXPECT_HOST_ERROR(ErrorCode::ReadOnly, locked->Save());
  locked->SaveAs((folder / "unlocked.dvg").string());
  EXPECT_FALSE(locked->ReadOnly());
}

// Each damaged variant comes from one good file or a short foreign one. Open must report BadFile
// with the path and the reason, add no document and keep the same window active.
TEST_F(DocumentFiles, RefusedFilesOpenNothing) {
  fs::path good = folder / "good.dvg";
  buildRichDrawing();
  doc->SaveAs(good.string());
  std::string text = contents(good);
  std::string badFormula = text;
  // The replaced call is 13 characters long and the XML stays well formed, so only the formula can
  // be at fault. If the writer's spelling changed, find would return npos and replace would throw
  // out_of_range instead of letting the case pass unedited.
  std::size_t at = badFormula.find("OPENTEXTWIN()");
  badFormula.replace(at, 13, "NOSUCH(1)");
  int badLine =
      1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
  std::string hugeId = text;
  // This is the largest 32-bit signed value, leaving no higher int for the next shape. The pattern
  // relies on the writer using single quotes.
  hugeId.replace(hugeId.find("id='1'"), 6, "id='2147483647'");
  std::string badName = text;
  // The byte 0xff cannot occur in UTF-8.
  badName.replace(badName.find("Left end"), 8, "Left \xff");
  std::string newer = text;
  newer.replace(newer.find("version='1'"), 11, "version='9'");
  struct Case {
    const char* what;
    std::string text;
    std::string expected;  // part of the message
  };
  const Case cases[] = {
      {"damaged", text.substr(0, 200) + "<<<" + text.substr(200), ", line "},
      {"truncated", text.substr(0, text.size() / 3), ", line "},
      {"foreign", "<?xml version=\"1.0\"?>\n<html><body/></html>\n",
       ", line 2: not a Drawvane document"},
      {"newer", newer, "newer version"},
      {"huge ID", hugeId, "too large"},
      {"name not UTF-8", badName, "not UTF-8"},
      {"bad formula", badFormula, ", line " + std::to_string(badLine) + ": "},
  };
  // Taken before the loop, so every refused file is measured against the same active window.
  auto before = app->ActiveWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path path = folder / (std::string(c.what) + ".dvg");
    std::ofstream(path, std::ios::binary) << c.text;
    api::HostError error = hostErrorOf([&] { app->Documents()->Open(path.string()); });
    EXPECT_EQ(error.code(), ErrorCode::BadFile);
    std::string message = error.what();
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_EQ(app->Documents()->Count(), 1);
    EXPECT_EQ(app->ActiveWindow()->Key(), before->Key());
  }
  EXPECT_HOST_ERROR(ErrorCode::NotFound, app->Documents()->Open((folder / "missing.dvg").string()));
  // No good.txt exists, yet the expected error is BadArgument and not NotFound: the extension is
  // judged before the file is looked for.
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, app->Documents()->Open((folder / "good.txt").string()));
  // The content is a valid drawing, but the extension says stencil, and that mismatch counts as a
  // bad file.
  fs::copy_file(good, folder / "drawing.dvs");
  EXPECT_HOST_ERROR(ErrorCode::BadFile, app->Documents()->Open((folder / "drawing.dvs").string()));
}

TEST_F(DocumentFiles, AFailedSaveSaysWhyAndKeepsTheDocumentAsItWas) {
  // The parent folders do not exist, so writing fails. The document must keep its empty FullName
  // and not take the path of a file that was never written.
  fs::path target = folder / "no" / "such" / "folder.dvg";
  api::HostError error = hostErrorOf([&] { doc->SaveAs(target.string()); });
  EXPECT_EQ(error.code(), ErrorCode::Io);
  EXPECT_NE(std::string(error.what()).find(target.string()), std::string::npos) << error.what();
  EXPECT_EQ(doc->FullName(), "");
}

TEST_F(DocumentFiles, ASaveUnderAnotherKindsExtensionIsRefused) {
  const api::DocumentPtr stencil = app->Documents()->Add("Shapes.dvs");
  // Drawings and stencils each accept their own extension only. The refusal must come before
  // anything is created on disk, which the exists check confirms.
  const std::vector<std::pair<api::DocumentPtr, std::string>> refused = {
      {doc, "drawing.dvs"}, {doc, "drawing.conf"}, {stencil, "stencil.dvg"}};
  for (const auto& item : refused) {
    const api::DocumentPtr& document = item.first;
    const std::string& name = item.second;
    EXPECT_HOST_ERROR(ErrorCode::BadArgument, document->SaveAs((folder / name).string()));
    EXPECT_FALSE(fs::exists(folder / name)) << name;
  }
  EXPECT_EQ(doc->FullName(), "");
  // Extensions are compared without regard to case, and the file keeps the spelling it was given.
  doc->SaveAs((folder / "drawing.DVG").string());
  EXPECT_TRUE(fs::exists(folder / "drawing.DVG"));
}

// Open on a master gives a separate copy under the same name. Edits stay in the copy until Close
// stores them in the master.
TEST_F(DocumentFiles, AnOpenedMasterCopyIsStoredByItsClose) {
  auto master = AddMaster(*doc, "Box");
  auto original = master->Shapes()->Item(1);
  original->AddNamedRow(api::section::Prop, "Size", 0);
  set(original, "Prop.Size", "1");

  auto copy = master->Open();
  EXPECT_NE(copy->Key(), master->Key());
  EXPECT_EQ(copy->Name(), "Box");
  auto editable = copy->Shapes()->Item(1);
  EXPECT_EQ(editable->Name(), original->Name());
  set(editable, "Prop.Size", "2");
  editable->AddNamedRow(api::section::Prop, "Colour", 0);
  EXPECT_DOUBLE_EQ(value(master->Shapes()->Item(1), "Prop.Size"), 1);

  copy->Close();
  // The shape is fetched again after the close. A count of one below shows that the stored content
  // replaced the old shape and was not added beside it.
  auto stored = master->Shapes()->Item(1);
  EXPECT_DOUBLE_EQ(value(stored, "Prop.Size"), 2);
  EXPECT_TRUE(stored->CellExists("Prop.Colour", 0));
  EXPECT_EQ(master->Shapes()->Count(), 1);
  // Closing ends the copy, so later calls through its handle report NotFound. The master itself
  // was never an opened copy, so closing it is a bad argument.
  EXPECT_HOST_ERROR(ErrorCode::NotFound, copy->Name());
  EXPECT_HOST_ERROR(ErrorCode::NotFound, copy->Close());
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, master->Close());
}

TEST(Samples, TheDrawingHasShapesToStackAndPiecesToExtend) {
  auto app = CreateApplication();
  auto doc = app->Documents()->Open(DVN_SAMPLES_DIR "/sample.dvg");
  EXPECT_EQ(app->ActiveWindow()->Type(), api::WindowType::Drawing);
  auto shapes = doc->Pages()->Item(1)->Shapes();
  auto bar = shapes->ItemByName("Bar");
  EXPECT_DOUBLE_EQ(bar->Cells("Width")->ResultIU(), 1);
  EXPECT_DOUBLE_EQ(bar->Cells("Height")->ResultIU(), 0.5);
  EXPECT_DOUBLE_EQ(bar->Cells("PinX")->ResultIU(), 4);
  EXPECT_DOUBLE_EQ(bar->Cells("PinY")->ResultIU(), 5);
  // Each pin must lie strictly right of the one before, so the pieces run from left to right, the
  // first beyond 0.
  double left = 0;
  for (const char* piece : {"Left end", "Middle", "Right end"}) {
    auto shape = shapes->ItemByName(piece);
    EXPECT_FALSE(shape->OneD());
    EXPECT_GT(shape->Cells("PinX")->ResultIU(), left) << piece;
    left = shape->Cells("PinX")->ResultIU();
  }
}

// Reads the Prop rows of each master's first shape. No cell may show an error text, and together
// the rows must use each type from 0 to 7.
TEST(Samples, TheStencilsMastersCarryPropertiesOfEveryType) {
  auto app = CreateApplication();
  auto doc = app->Documents()->Open(DVN_SAMPLES_DIR "/sample.dvs");
  EXPECT_EQ(app->ActiveWindow()->Type(), api::WindowType::Stencil);
  auto masters = doc->Masters();
  EXPECT_GE(masters->Count(), 10);
  const std::set<std::string> errors{"#DIV/0!", "#REF!", "#NAME?", "#VALUE!", "#CIRC!", "#NUM!"};
  std::set<std::string> types;
  for (int m = 1; m <= masters->Count(); ++m) {
    auto shape = masters->Item(m)->Shapes()->Item(1);
    for (int row = 0; row < shape->RowCount(api::section::Prop); ++row) {
      std::vector<api::SRC> cells;
      // All eight cells of a row are requested in column order, so results[5] below is column 5,
      // whose text is collected as the type.
      for (int c = 0; c < 8; ++c) cells.push_back({api::section::Prop, row, c});
      auto results = shape->GetResults(cells, api::kResultsAsText, {});
      for (const auto& result : results) {
        EXPECT_EQ(errors.count(result.text), 0u) << masters->Item(m)->Name() << " row " << row;
      }
      types.insert(results[5].text);
    }
  }
  EXPECT_EQ(types, (std::set<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
}

}  // namespace
}  // namespace dvn::model::testing
