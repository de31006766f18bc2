#include <gtest/gtest.h>

#include <QFile>

#include "rowkeeper/checks/ChangeChecks.h"
#include "rowkeeper/table/PropertyTable.h"
#include "tests/rowkeeper/model/RowkeeperFixture.h"

namespace dvn::rowkeeper::testing {
namespace {

// The sample with Whiteboard's Width row labelled differently from Desk's.
QString RelabelledWhiteboard(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray xml = file.readAll();
  file.close();
  const QByteArray label = "<cell i='2' f='\"Width\"' />";
  const qsizetype second = xml.indexOf(label, xml.indexOf(label) + 1);
  EXPECT_GT(second, 0);
  xml.replace(second, label.size(), "<cell i='2' f='\"Board width\"' />");
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(xml);
  return path;
}

TEST_F(RowkeeperTest, ChecksNameWhatApplyingWouldGetWrong) {
  ASSERT_TRUE(load(RelabelledWhiteboard(sampleCopy())));
  EXPECT_TRUE(CheckChanges(state).isEmpty()) << "nothing is to be written yet";

  CPropertyDef* colour = state.AllPropDefs().Item("Colour");
  colour->setValue(PropertyValue::Text("Pink"));
  colour->IsDirty = true;
  CPropertyDef* watts = state.AllPropDefs().Item("Watts");
  watts->setValue(PropertyValue::Text("lots"));
  watts->IsDirty = true;
  CPropertyDef* shelves = state.AllPropDefs().Item("Shelves");
  shelves->Label = "owner";
  shelves->IsDirty = true;
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  width->Prompt = "Across.";
  width->IsDirty = true;

  EXPECT_EQ(CheckChanges(state).join('\n').toStdString(),
            QStringList(
                {
                    "The row name Width is used for different labels (Whiteboard "
                    "as \"Board width\"; Desk as \"Width\"); applying gives all of them the label "
                    "\"Board width\".",
                    "\"Colour\" (Colour): The default value \"Pink\" is not one of the list items.",
                    "\"Power\" (Watts): Drawvane cannot use the default value you entered.  Please "
                    "enter a different value.",
                    "The labels of \"owner\" (Shelves) and \"Owner\" (Owner) differ only in letter "
                    "case.",
                })
                .join('\n')
                .toStdString());
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
