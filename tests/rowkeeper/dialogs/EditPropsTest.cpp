/*
 * Shows the edit page over a small model and follows selection, adding, editing, removing and
 * leaving. The selected masters decide which properties are listed, and the buttons act on that
 * list and on the bindings behind it. Add and edit open the property dialog as a modal window, so
 * its answer is armed with whenShown before the click. Leaving the page is checked through the
 * event it puts in the shared wizard state.
 */
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "DialogTesting.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/frmEditProps.h"
#include "rowkeeper/pages/RowkeeperPage.h"

namespace dvn::rowkeeper::testing {
namespace {

// The edit page over three masters; Desk and Chair share the definition "Material".
class EditPropsTest : public DialogTest {
 protected:
  // The lower-case row name of Chair leads to Desk's definition, so the model holds three
  // definitions: Width, Material and Swivel. Lamp has none.
  void SetUp() override {
    DialogTest::SetUp();
    addMaster("Desk", {{"Width", "Width", 2, "60", "", ""},
                       {"Material", "Material", 1, "Oak", "Oak;Pine", ""}});
    addMaster("Chair", {{"material", "Material", 1, "Oak", "Oak;Pine", ""},
                        {"Swivel", "Swivel", 3, "TRUE", "", ""}});
    addMaster("Lamp", {});
  }

  void selectMasters(frmEditProps& page, const QStringList& names) {
    auto* masters = child<QListWidget>(page, "lstMasters");
    for (int row = 0; row < masters->count(); ++row) {
      // Rows whose names are not given are deselected, so a call replaces the selection and an
      // empty list clears it.
      masters->item(row)->setSelected(names.contains(masters->item(row)->text()));
    }
  }

  static QStringList listed(frmEditProps& page) {
    QStringList labels;
    auto* props = child<QListWidget>(page, "lstProps");
    for (int row = 0; row < props->count(); ++row) labels << props->item(row)->text();
    return labels;
  }
};

TEST_F(EditPropsTest, ListsEachPropertyOfTheSelectedMastersOnce) {
  frmEditProps page(state);
  showActive(page);
  EXPECT_EQ(listed(page), (QStringList{"Width", "Material"}));  // the first master is selected
  selectMasters(page, {"Desk", "Chair"});
  // Material is bound to both masters but listed once, at the place where Desk brought it in.
  EXPECT_EQ(listed(page), (QStringList{"Width", "Material", "Swivel"}));
  selectMasters(page, {"Lamp"});
  EXPECT_TRUE(listed(page).isEmpty());
  page.close();
}

TEST_F(EditPropsTest, RemovedPropertyLeavesOnlyTheSelectedMasters) {
  frmEditProps page(state);
  showActive(page);
  click(page, "cmdRemove");  // nothing selected: nothing happens
  EXPECT_EQ(action("Desk", "Material"), kActionKeep);
  choose(page, "lstProps", "Material");
  click(page, "cmdRemove");
  EXPECT_EQ(listed(page), QStringList{"Width"});
  // Removal marks the binding instead of deleting it, and the list leaves marked bindings out.
  // Chair's binding to the same definition is not touched.
  EXPECT_EQ(action("Desk", "Material"), kActionRemove);
  EXPECT_EQ(action("Chair", "Material"), kActionKeep);
  selectMasters(page, {"Chair"});
  EXPECT_EQ(listed(page), (QStringList{"Material", "Swivel"}));
  // Going to another master and back builds the list again, and the removed property must stay out
  // of it.
  selectMasters(page, {"Desk"});
  EXPECT_EQ(listed(page), QStringList{"Width"});
  page.close();
}

TEST_F(EditPropsTest, EditOpensTheLastSelectedOrTheFirstDefinition) {
  frmEditProps page(state);
  showActive(page);
  // With no property selected, the page shows a message and then opens the first definition, here
  // Width.
  whenShown("frmAddProp", [](QWidget& dialog) {
    EXPECT_EQ(child<QComboBox>(dialog, "cmbName")->currentText(), "Width");
    click(dialog, "cmdCancel");
  });
  click(page, "cmdEdit");
  EXPECT_EQ(takeMessage(), Text(232));

  selectMasters(page, {"Desk", "Chair"});
  choose(page, "lstProps", "Swivel");
  whenShown("frmAddProp", [](QWidget& dialog) {
    typeAndLeave(dialog, "cmbName", "Turns");
    click(dialog, "cmdOK");
  });
  click(page, "cmdEdit");
  // The label has changed but the row name has not, so the definition is still found as Swivel.
  // The list shows the new label at the old place.
  EXPECT_EQ(def("Swivel")->Label, "Turns");
  EXPECT_TRUE(def("Swivel")->IsDirty);
  EXPECT_EQ(listed(page), (QStringList{"Width", "Material", "Turns"}));
  page.close();
}

TEST_F(EditPropsTest, AddNeedsAMasterAndListsTheNewProperty) {
  frmEditProps page(state);
  showActive(page);
  // Without a selected master there is nothing to bind a property to, so the page shows a message
  // instead of the dialog.
  selectMasters(page, {});
  click(page, "cmdAdd");
  EXPECT_EQ(takeMessage(), Text(254));

  selectMasters(page, {"Lamp", "Chair"});
  whenShown("frmAddProp", [](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), Text(10));
    typeAndLeave(dialog, "cmbName", "Bulb");
    click(dialog, "cmdOK");
  });
  click(page, "cmdAdd");
  // The order follows the masters in the page, not the order of the names given: Chair's two
  // properties come before Bulb.
  EXPECT_EQ(listed(page), (QStringList{"Material", "Swivel", "Bulb"}));
  EXPECT_EQ(action("Lamp", "Bulb"), kActionKeep);
  EXPECT_EQ(action("Chair", "Bulb"), kActionKeep);
  EXPECT_EQ(action("Desk", "Bulb"), -1);
  page.close();
}

TEST_F(EditPropsTest, WithoutPropertiesEditTellsSoAndOpensNothing) {
  // Drops the masters made in SetUp. The selected names are kept apart from the model and have to
  // be cleared as well.
  state.model.Reset();
  state.SelectedMasterNames.clear();
  addMaster("Lamp", {});
  frmEditProps page(state);
  showActive(page);
  EXPECT_FALSE(child<QWidget>(page, "cmdEdit")->isEnabled());
  // A disabled button ignores mouse clicks, so it is enabled by force to reach the page's own
  // check for an empty list.
  child<QPushButton>(page, "cmdEdit")->setEnabled(true);
  click(page, "cmdEdit");
  EXPECT_EQ(messages, QStringList{Text(230)});
  page.close();
}

TEST_F(EditPropsTest, ButtonsAndTheCloseBoxSetTheirEvents) {
  // An empty button name stands for the close box, which has to leave the event at 3.
  const std::vector<std::pair<QString, int>> cases = {
      {"cmdNext", event::Next}, {"cmdBack", event::Back}, {"cmdCancel", event::Cancel}, {"", 3}};
  for (const auto& [button, expected] : cases) {
    // Set back for each case, so that the event of the case before cannot pass for the expected
    // one.
    state.wizard.CurrentEvent = 0;
    frmEditProps page(state);
    showActive(page);
    if (button.isEmpty()) {
      page.close();
    } else {
      click(page, button);
    }
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(state.wizard.CurrentEvent, expected) << button.toStdString();
  }
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
