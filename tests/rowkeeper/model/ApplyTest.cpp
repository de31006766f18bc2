/*
 * Takes a copy of the sample stencil through the whole cycle: load its rows into definitions,
 * change definitions and bindings, apply, and read the rows back from the document or the saved
 * file. load has to come first because it fills the state that the edits work on, and apply then
 * writes what the bindings and the changed definitions ask for. The larger tests copy the original
 * rows and alter only the intended cells, so an unwanted change anywhere else fails too.
 */
#include <gtest/gtest.h>

#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "rowkeeper/CPTools.h"
#include "rowkeeper/Texts.h"
#include "tests/rowkeeper/model/RowkeeperFixture.h"

namespace dvn::rowkeeper::testing {
namespace {

// Written without escaping, the inner quotes would end the string early and turn &PinX& into part
// of an expression.
const QString kQuotedLabel = QStringLiteral("Say \"hi\" x\"&PinX&\"");

// A new definition as the property dialog makes it, bound to the named masters.
CPropertyDef* NewProperty(RowkeeperState& state, const QString& rowName,
                          const QStringList& masters) {
  CPropertyDef* def = nullptr;
  for (const QString& name : masters) {
    // Adding a known row name again gives the same definition with one more master, so the last
    // pointer stands for all of them. With no masters the result stays null.
    def = state.AllPropDefs().Add(rowName, state.AllMasters().Item(name));
    // The false says that the row is not in the master yet, so apply has to add it.
    state.AllMasters().AddPropRef(name, def, false);
  }
  return def;
}

std::string Quoted(const QString& text) {
  return QuotedText(text).toStdString();
}

TEST_F(RowkeeperTest, LoadingGivesOneDefinitionPerRowNameWithTheFieldsOfTheLastMaster) {
  ASSERT_TRUE(load(sampleCopy()));
  EXPECT_EQ(state.AllMasterNames.size(), 12);
  EXPECT_EQ(state.SelectedMasterNames, state.AllMasterNames);
  EXPECT_EQ(state.AllPropDefs().Count(), 28);
  EXPECT_EQ(state.AllMasters().Count(), 12);

  // The sample spells the name "Width"; the lookup ignores letter case.
  const CPropertyDef* width = state.AllPropDefs().Item("WIDTH");
  ASSERT_TRUE(width);
  EXPECT_EQ(width->Masters().Count(), 2);
  EXPECT_EQ(width->LoadedFormula(), "6 ft") << "Whiteboard is loaded after Desk";
  EXPECT_EQ(width->PropType, proptype::Number);
  EXPECT_EQ(width->Units, 0);
  EXPECT_FALSE(width->IsDirty);
  for (const char* name : {"Desk", "Whiteboard"}) {
    const CPropertyBind* bind = state.AllMasters().Item(name)->Binding(width);
    ASSERT_TRUE(bind) << name;
    EXPECT_TRUE(bind->IsOriginal);
    EXPECT_EQ(bind->Action, kActionKeep);
  }
  const CPropertyDef* price = state.AllPropDefs().Item("Price");
  EXPECT_EQ(price->Value().toText(), "CY(149.99,\"USD\")") << "a currency keeps its formula";
  const CPropertyDef* swivel = state.AllPropDefs().Item("Swivel");
  EXPECT_TRUE(!swivel->Hidden && !swivel->AskOnDrop && swivel->PropType == proptype::Boolean);
  EXPECT_EQ(progress.labels.last(),
            Text(242) + "\r     Window : " + state.AllPropDefs().Item("Cleaning")->Label);
  EXPECT_FALSE(progress.shown);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(RowkeeperTest, AppliedAndSavedMastersHoldExactlyTheIntendedRows) {
  const QString path = sampleCopy();
  ASSERT_TRUE(load(path));
  // Read before any edit, because it serves twice: as the base of the expected rows and as the
  // state that undo has to restore.
  const Rows original = RowsOf(state.WorkDocument);
  Rows expected = original;

  CPropertyDef* note = NewProperty(state, "Note", {"Desk", "Chair"});
  note->Label = kQuotedLabel;
  note->Prompt = "Type \"anything\"";
  // A new definition is text unless its type is set, so the leading zeros must survive: the cell
  // is expected to hold "0042" in quotes.
  note->setValue(PropertyValue::Text("0042"));
  CPropertyDef* count = NewProperty(state, "Count", {"Lamp"});
  count->PropType = proptype::Number;
  count->Units = 32;
  count->setValue(PropertyValue::Text("12"));
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  // Giving an existing definition to another master takes both calls: the first gives the master
  // its binding, the second gives the definition its master.
  state.AllMasters().AddPropRef("Chair", width, false);
  width->AddMasterRef(state.AllMasters().Item("Chair"));
  state.AllMasters().RemovePropRef("Desk", state.AllPropDefs().Item("Material"));
  // Removing an original row and binding it again must cancel out, which is why "Colour" does not
  // appear among the expected changes.
  state.AllMasters().RemovePropRef("Chair", state.AllPropDefs().Item("Colour"));
  state.AllMasters().AddPropRef("Chair", state.AllPropDefs().Item("Colour"), false);
  // A row added and removed before the apply must leave no trace in Plant.
  NewProperty(state, "Temp", {"Plant"});
  state.AllMasters().RemovePropRef("Plant", state.AllPropDefs().Item("Temp"));
  CPropertyDef* shelves = state.AllPropDefs().Item("Shelves");
  shelves->setRowName("ShelfCount");
  shelves->Label = "Shelf count";
  shelves->setValue(PropertyValue::Text("5"));
  shelves->IsDirty = true;
  CPropertyDef* watts = state.AllPropDefs().Item("Watts");
  state.AllMasters().RemovePropRef("Lamp", watts);
  // Marking the definition as changed must not bring back the row that was just removed from Lamp.
  watts->IsDirty = true;

  ASSERT_TRUE(apply());
  EXPECT_TRUE(messages().isEmpty());

  // Cells 0 to 3 hold the value, prompt, label and format, and cell 5 the type: 0 for text here, 2
  // for the number "Count" below.
  const Row noteRow = {
      "\"0042\"", Quoted("Type \"anything\""), Quoted(kQuotedLabel), "\"\"", "\"\"", "0", "FALSE",
      "FALSE"};
  expected["Desk"]["Note"] = noteRow;
  expected["Chair"]["Note"] = noteRow;
  expected["Lamp"]["Count"] = {"12", "\"\"", "\"Count\"", "\"\"", "\"\"", "2", "FALSE", "FALSE"};
  // Chair gets the fields of the shared definition, and those come from Whiteboard, the last of
  // its masters to be loaded. The value is therefore "6 ft" and not the "5 ft" of Desk.
  expected["Chair"]["Width"] = expected["Whiteboard"]["Width"];
  expected["Desk"].erase("Material");
  expected["Lamp"].erase("Watts");
  // The row moves to its new name with one cell changed. Setting the value to 5 is expected to
  // leave the value cell as it was loaded.
  Row shelf = expected["Bookshelf"]["Shelves"];
  shelf[2] = "\"Shelf count\"";
  expected["Bookshelf"].erase("Shelves");
  expected["Bookshelf"]["ShelfCount"] = shelf;
  EXPECT_EQ(savedRows(folder.filePath("applied.dvs")), expected);

  EXPECT_EQ(state.WorkDocument->UndoName(), "Change Properties");
  state.WorkDocument->Undo();
  EXPECT_EQ(RowsOf(state.WorkDocument), original) << "the whole apply is one undo step";
}

TEST_F(RowkeeperTest, AQuoteInALabelSurvivesApplySaveAndReload) {
  const QString path = sampleCopy();
  ASSERT_TRUE(load(path));
  NewProperty(state, "Note", {"Door"})->Label = kQuotedLabel;
  ASSERT_TRUE(apply());
  // Saving and closing first makes the second load read the label from the file, not from the
  // document still open.
  state.WorkDocument->Save();
  state.WorkDocument->Close();

  ASSERT_TRUE(load(path));
  const CPropertyDef* note = state.AllPropDefs().Item("Note");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->Label, kQuotedLabel);
  EXPECT_EQ(note->Value().toText(), "");
}

TEST_F(RowkeeperTest, AnEditedDefinitionIsRewrittenInEveryMasterThatStillHasIt) {
  ASSERT_TRUE(load(sampleCopy()));
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  // Taking the definition away from its first master must not stop the edit from reaching the
  // others.
  state.AllMasters().RemovePropRef("Desk", width);  // Desk comes first
  width->setRowName("Span");
  width->Label = "Span";
  width->PropType = proptype::Number;
  width->Units = 65;
  width->setValue(PropertyValue::Text("7"));
  width->IsDirty = true;
  ASSERT_TRUE(apply());

  const Rows rows = RowsOf(state.WorkDocument);
  EXPECT_FALSE(rows.at("Desk").count("Width") || rows.at("Desk").count("Span"));
  ASSERT_TRUE(rows.at("Whiteboard").count("Span"));
  // The value 7 and the units code 65 are written together as "7 in".
  EXPECT_EQ(rows.at("Whiteboard").at("Span")[0], "7 in");
  EXPECT_EQ(rows.at("Whiteboard").at("Span")[2], "\"Span\"");
}

// Desk and Whiteboard both carry "Width", with their own value and format: an edit rewrites in
// each only the fields the user changed.
TEST_F(RowkeeperTest, AnEditKeepsEachMastersOwnValueOfTheFieldsLeftAlone) {
  ASSERT_TRUE(load(sampleCopy()));
  const Rows before = RowsOf(state.WorkDocument);
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  width->Label = "Top width";
  // Setting an equal value keeps the loaded formula, so apply can tell that the value was left
  // alone. Otherwise the 6 ft of the shared definition would overwrite the 5 ft of Desk.
  width->setValue(PropertyValue::Text(width->Value().toText()));  // the dialog's unedited value
  width->IsDirty = true;
  CPropertyDef* swivel = state.AllPropDefs().Item("Swivel");
  swivel->Format = "\"turns\"";
  swivel->IsDirty = true;
  ASSERT_TRUE(apply());

  Rows expected = before;
  expected["Desk"]["Width"][2] = "\"Top width\"";
  expected["Whiteboard"]["Width"][2] = "\"Top width\"";
  // The quotes belong to the format text itself, so the cell holds them escaped inside the outer
  // pair.
  expected["Chair"]["Swivel"][3] = Quoted("\"turns\"");
  EXPECT_EQ(RowsOf(state.WorkDocument), expected);
  EXPECT_EQ(expected["Desk"]["Width"][0], "5 ft");
  EXPECT_EQ(expected["Whiteboard"]["Width"][0], "6 ft");

  width->setValue(PropertyValue::Text("2"));  // an edited value reaches both
  // Now value and units differ from what was loaded, so both masters get "2 ft". The format was
  // not touched, and Desk keeps its own.
  width->Units = 66;
  ASSERT_TRUE(apply());
  const Rows after = RowsOf(state.WorkDocument);
  EXPECT_EQ(after.at("Desk").at("Width")[0], "2 ft");
  EXPECT_EQ(after.at("Whiteboard").at("Width")[0], "2 ft");
  EXPECT_EQ(after.at("Desk").at("Width")[3], "\"0.00 u\"");
}

TEST_F(RowkeeperTest, AFailedWriteIsReportedAndStopsTheApply) {
  ASSERT_TRUE(load(sampleCopy()));
  CPropertyDef* bad = NewProperty(state, "Bad", {"Desk"});
  bad->PropType = proptype::Currency;
  // The formula lacks its closing bracket, so the host cannot accept it as a cell formula.
  bad->setValue(PropertyValue::Text("CY(1,"));
  // Chair is written after Desk, so its missing row proves that the apply stopped at the failure.
  NewProperty(state, "Later", {"Chair"});
  EXPECT_FALSE(apply());
  EXPECT_EQ(messages(), QStringList({Text(236)}));
  EXPECT_FALSE(RowsOf(state.WorkDocument).at("Chair").count("Later")) << "masters after it";
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
