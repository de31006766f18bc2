/*
 * Shows the pages and dialogs one after another and expects LayoutFaults to find nothing wrong in
 * them. Each table entry pairs a name with a function that makes the window, so a window is built
 * only when its turn comes, on the state left by the entries before it. That makes the order
 * matter: the last two entries change the state. The name serves as the trace in failures and, for
 * the property dialog in add mode, as the type to choose.
 */
#include <QComboBox>
#include <QListWidget>
#include <functional>
#include <memory>

#include "DialogTesting.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/frmAddList.h"
#include "rowkeeper/dialogs/frmAddProp.h"
#include "rowkeeper/dialogs/frmEditProps.h"
#include "rowkeeper/pages/frmFinish.h"
#include "rowkeeper/pages/frmLoading.h"
#include "rowkeeper/pages/frmLocateDoc.h"
#include "rowkeeper/pages/frmLocateMasters.h"
#include "rowkeeper/pages/frmMakeCopy.h"
#include "rowkeeper/pages/frmPreview.h"
#include "rowkeeper/pages/frmSelectMasters.h"
#include "rowkeeper/pages/frmShowPreview.h"
#include "tests/frame/LayoutFaults.h"

namespace dvn::rowkeeper::testing {
namespace {

using dvn::testing::LayoutFaults;

class LayoutTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The two masters bring four properties of four different types, with a list, a prompt and a
    // currency formula among them, so that the pages have varied content to lay out.
    addMaster("Desk", {{"Width", "Width", 2, "60", "0.00 u", "Width of the top."},
                       {"Material", "Material", 1, "Oak", "Oak;Pine", ""}});
    addMaster("Printer", {{"Price", "Price", 7, "CY(149.99,\"USD\")", "U0.00", ""},
                          {"Online", "Online", 3, "FALSE", "", ""}});
    // The full list is taken from the selected names, so the pages see every master as selected.
    state.AllMasterNames = state.SelectedMasterNames;
  }
};

using MakeWindow = std::function<std::unique_ptr<QWidget>(RowkeeperState&)>;

// Makes a table entry from a page class whose constructor needs nothing but the state.
template <class Page>
MakeWindow page() {
  return [](RowkeeperState& s) { return std::make_unique<Page>(s); };
}

TEST_F(LayoutTest, NoControlOfAPageOrDialogIsClippedOrOverlapsAnother) {
  // The dialogs get the addresses of these two widgets, so they are declared before the table and
  // outlive every window of the loop.
  QListWidget items;
  QComboBox values;
  // The property dialog in add mode; the table names the type chosen once it shows.
  const MakeWindow addProperty = [&items](RowkeeperState& s) {
    auto dialog =
        std::make_unique<frmAddProp>(s, EditPageLinks{{"Desk"}, &items, nullptr}, nullptr);
    dialog->openForAdd();
    return dialog;
  };
  const MakeWindow editProperty = [&items](RowkeeperState& s) {
    auto dialog = std::make_unique<frmAddProp>(s, EditPageLinks{{}, &items, nullptr}, nullptr);
    // The dialog is opened by position and not by definition, so "Price" is looked up first and
    // then turned into its position.
    dialog->openForEdit(s.AllPropDefs().Position(s.AllPropDefs().Item("Price")));
    return dialog;
  };
  const std::pair<const char*, MakeWindow> windows[] = {
      {"frmLocateMasters", page<frmLocateMasters>()},
      {"frmLocateDoc", page<frmLocateDoc>()},
      {"frmMakeCopy", page<frmMakeCopy>()},
      {"frmSelectMasters", page<frmSelectMasters>()},
      {"frmEditProps", page<frmEditProps>()},
      {"frmPreview", page<frmPreview>()},
      {"frmShowPreview", page<frmShowPreview>()},
      {"frmFinish", page<frmFinish>()},
      {"frmLoading",
       [](RowkeeperState&) {
         auto loading = std::make_unique<frmLoading>();
         loading->setLabel(Text(242) + "\r     Bookshelf");  // a step and its master
         return loading;
       }},
      {"frmAddList",
       [&items, &values](RowkeeperState&) {
         return std::make_unique<frmAddList>(&items, &values, nullptr);
       }},
      {"String", addProperty},
      {"Fixed List", addProperty},
      {"Number", addProperty},
      {"Boolean", addProperty},
      {"Date/Time", addProperty},
      {"Duration", addProperty},
      {"Currency", addProperty},
      {"editing", editProperty},
      {"frmShowPreview with placed shapes",
       [this](RowkeeperState& s) {
         // The work document is the sample stencil, and one of its masters is dropped on a new
         // drawing. With "Width" marked as changed, the page has a placed shape to deal with.
         s.WorkDocument = app->Documents()->OpenEx(DVN_SAMPLE_STENCIL, 1);
         const api::MasterPtr desk = s.WorkDocument->Masters()->ItemByName("Desk");
         app->Documents()->Add("")->Pages()->Item(1)->Drop(desk, 2, 2);
         s.AllPropDefs().Item("Width")->IsDirty = true;
         return std::make_unique<frmShowPreview>(s);
       }},
      {"frmShowPreview with a problem",  // last: it spoils a value
       [](RowkeeperState& s) {
         CPropertyDef* width = s.AllPropDefs().Item("Width");
         // "Width" is a number, so this text is a value that does not fit its type.
         width->setValue(PropertyValue::Text("a lot"));
         width->IsDirty = true;
         return std::make_unique<frmShowPreview>(s);
       }},
  };
  for (const auto& [name, make] : windows) {
    SCOPED_TRACE(name);
    const auto window = make(state);
    showActive(*window);
    // The type is chosen after the window is shown and before it is measured, so the check sees
    // the controls that belong to that type. The title keeps other windows out of this step.
    if (window->windowTitle() == Text(10)) choose(*window, "cmbType", name);
    // Joining the faults into one string makes a failure print all of them, not just their number.
    EXPECT_EQ(LayoutFaults(*window).join("\n").toStdString(), "");
    window->close();
  }
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
