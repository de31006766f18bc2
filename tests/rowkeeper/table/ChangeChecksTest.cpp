/*
 * Tests the warnings that CheckChanges gives about pending edits to a stencil's properties. A test
 * loads a copy of the sample, edits it through the property definitions or by importing a changed
 * table, and compares the returned lines with the expected ones. Edits made on a definition count
 * once IsDirty is set, which the tests do by hand.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "rowkeeper/checks/ChangeChecks.h"
#include "rowkeeper/table/PropertyTable.h"
#include "tests/rowkeeper/model/RowkeeperFixture.h"

namespace dvn::rowkeeper::testing {
namespace {

// One string holds all lines, so a comparison covers their number and order and a failure prints
// readable text.
std::string Joined(const QStringList& lines) {
  return lines.join('\n').toStdString();
}

// The sample with Whiteboard's Width row labelled differently from Desk's.
QString RelabelledWhiteboard(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray xml = file.readAll();
  file.close();
  const QByteArray label = "<cell i='2' f='\"Width\"' />";
  // Searching from one past the first match finds the second row. With fewer than two matches the
  // result is -1, which the expectation reports.
  const qsizetype second = xml.indexOf(label, xml.indexOf(label) + 1);
  EXPECT_GT(second, 0);
  xml.replace(second, label.size(), "<cell i='2' f='\"Board width\"' />");
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(xml);
  return path;
}

TEST_F(RowkeeperTest, ChecksNameWhatApplyingWouldGetWrong) {
  ASSERT_TRUE(load(RelabelledWhiteboard(sampleCopy())));
  // The two labels already differ here, but without a dirty definition there is no line about
  // them.
  EXPECT_TRUE(CheckChanges(state).isEmpty()) << "nothing is to be written yet";

  CPropertyDef* colour = state.AllPropDefs().Item("Colour");
  colour->setValue(PropertyValue::Text("Pink"));
  colour->IsDirty = true;
  CPropertyDef* watts = state.AllPropDefs().Item("Watts");
  watts->setValue(PropertyValue::Text("lots"));
  watts->IsDirty = true;
  CPropertyDef* shelves = state.AllPropDefs().Item("Shelves");
  // The sample has a property labelled "Owner", so this label collides with it in all but the case
  // of one letter.
  shelves->Label = "owner";
  shelves->IsDirty = true;
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  width->Prompt = "Across.";
  width->IsDirty = true;

  // The lines do not follow the order of the edits: Width was edited last and comes first.
  EXPECT_EQ(CheckChanges(state).join('\n').toStdString(),
            QStringList(
                {
                    // A prompt edit leaves each master its own label.
                    "The row name Width is used for different labels (Whiteboard "
                    "as \"Board width\"; Desk as \"Width\").",
                    "\"Colour\" (Colour): The default value \"Pink\" is not one of the list items.",
                    "\"Power\" (Watts): Drawvane cannot use the default value you entered.  Please "
                    "enter a different value.",
                    "The labels of \"owner\" (Shelves) and \"Owner\" (Owner) differ only in letter "
                    "case.",
                })
                .join('\n')
                .toStdString());
}

TEST_F(RowkeeperTest, ALabelEditedOnThePagesIsSaidToMakeTheMastersLabelsOne) {
  ASSERT_TRUE(load(RelabelledWhiteboard(sampleCopy())));
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  // Editing the label, rather than the prompt, adds the closing clause that names the label all
  // masters will get.
  width->Label = "Span";
  width->IsDirty = true;
  EXPECT_EQ(
      Joined(CheckChanges(state)),
      Joined(QStringList({"The row name Width is used for different labels (Whiteboard as "
                          "\"Board width\"; Desk as \"Width\"); applying gives all of them the "
                          "label \"Span\"."})));
}

// A table gives each master its own row: the checks judge the rows the masters will hold.
TEST_F(RowkeeperTest, ChecksJudgeTheRowsATableGivesEachMaster) {
  ASSERT_TRUE(load(sampleCopy()));
  QByteArray table = ExportTable(state);
  // Changes Desk's label and leaves its row name. Whiteboard keeps "Width", so this one edit leads
  // to two lines: different labels for one row name, and labels that differ only in case.
  table.replace("Desk,Width,Width,", "Desk,Width,width,");
  // Chair gets a Watts row labelled "Wattage" beside Lamp's "Power". These differ in more than
  // case, so one line results.
  table.append("Chair,Watts,Wattage,Number,0,Heated seat.,,FALSE,FALSE,20\r\n");
  ASSERT_FALSE(ImportTable(state, table));
  EXPECT_EQ(Joined(CheckChanges(state)),
            Joined(QStringList({
                "The row name Width is used for different labels (Whiteboard as \"Width\"; "
                "Desk as \"width\").",
                "The row name Watts is used for different labels (Lamp as \"Power\"; Chair as "
                "\"Wattage\").",
                "The labels of \"width\" (Width) and \"Width\" (Width) differ only in letter "
                "case.",
            })));
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
