/*
 * Tests the wizard's last three pages one at a time: the preview choice, the lists of changes and
 * the finish page. The model behind the lists comes either from buildModel(), which binds
 * properties by hand, or from the load steps run on a sample stencil; both must be done before the
 * page is built. The pages answer through the fixture's state, where CurrentEvent tells the wizard
 * how to go on and FinishRequested whether to skip the remaining pages.
 */
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "PageTesting.h"
#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "rowkeeper/CMaster.h"
#include "rowkeeper/CPropertyDef.h"
#include "rowkeeper/LoadSteps.h"
#include "rowkeeper/QuietProgress.h"
#include "rowkeeper/pages/frmFinish.h"
#include "rowkeeper/pages/frmPreview.h"
#include "rowkeeper/pages/frmShowPreview.h"

namespace dvn::rowkeeper::testing {
namespace {

class PreviewPagesTest : public PageTest {
 protected:
  // Desk had Width and Material, loses Material and gets Cost; Chair had Colour and an
  // unlabelled row, and keeps both.
  void buildModel() {
    state.SelectedMasterNames = {"Desk", "Chair"};
    // The masters must exist before the first bind(), which looks them up by name.
    for (const QString& name : state.SelectedMasterNames) state.AllMasters().Add(name);
    bind("Desk", "Width", true);
    bind("Desk", "Material", true);
    bind("Chair", "Colour", true);
    // An empty label must still take up a line in the list, as the case with "Colour label" and ""
    // expects.
    bind("Chair", "Unlabelled", true)->Label.clear();
    bind("Desk", "Cost", false);
    // Material was bound as an original property, so taking it away counts as a loss.
    state.AllMasters().RemovePropRef("Desk", state.AllPropDefs().Item("Material"));
  }
  // The label differs from the row name ("Width label" for Width), so the tests can tell which of
  // the two a page shows. `original` tells whether the master had the property from the start.
  CPropertyDef* bind(const QString& master, const QString& row, bool original) {
    CPropertyDef* def = state.AllPropDefs().Add(row, state.AllMasters().Item(master));
    def->Label = row + " label";
    state.AllMasters().AddPropRef(master, def, original);
    return def;
  }
  // The page must contain the named list; there is no check for a missing one.
  static QStringList shown(QWidget& page, const QString& name = "lstProps") {
    QStringList labels;
    auto* list = page.findChild<QListWidget*>(name);
    for (int row = 0; row < list->count(); ++row) labels << list->item(row)->text();
    return labels;
  }
};

TEST_F(PreviewPagesTest, TheChoicePageFollowsTheSavedPreviewChoice) {
  struct Case {
    bool showPreview;
    const char* checked;
    bool finishEnabled;
    std::int16_t event;
    const char* picture;
  };
  // A saved true opens the page on optPreview(1) with Finish enabled, and Next leaves event 2. A
  // saved false opens it on optPreview(0) with Finish disabled, and Next leaves event 1.
  const Case cases[] = {
      {true, "optPreview(1)", true, 2, "SCREEN1G"},
      {false, "optPreview(0)", false, 1, "SCREEN1F"},
  };
  for (const auto& c : cases) {
    state.ShowPreview = c.showPreview;
    frmPreview page(state);
    showActive(page);
    EXPECT_TRUE(child<QRadioButton>(page, c.checked)->isChecked());
    EXPECT_EQ(child<QPushButton>(page, "cmdFinish")->isEnabled(), c.finishEnabled);
    EXPECT_EQ(picture(page), c.picture);
    click(page, "cmdNext");
    EXPECT_EQ(state.wizard.CurrentEvent, c.event);
    // Next ends the page without asking for the finish, even when the event is the same 2 that
    // Finish leaves.
    EXPECT_EQ(state.wizard.FinishRequested, 0);
    EXPECT_EQ(state.ShowPreview, c.showPreview);
  }
}

TEST_F(PreviewPagesTest, FinishStaysOfferedOnceNoPreviewWasChosenAndRequestsTheEnd) {
  // Starts with false because Finish is then disabled; the test shows that it stays enabled after
  // a visit to optPreview(1).
  state.ShowPreview = false;
  frmPreview page(state);
  showActive(page);
  click(page, "optPreview(1)");
  EXPECT_TRUE(state.ShowPreview);
  click(page, "optPreview(0)");
  EXPECT_FALSE(state.ShowPreview);
  EXPECT_EQ(picture(page), "SCREEN1F");
  // The event already follows the option clicked, before a button is pressed.
  EXPECT_EQ(state.wizard.CurrentEvent, 1);
  ASSERT_TRUE(child<QPushButton>(page, "cmdFinish")->isEnabled());
  click(page, "cmdFinish");
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.wizard.CurrentEvent, 2);
  EXPECT_EQ(state.wizard.FinishRequested, -1);
}

TEST_F(PreviewPagesTest, TheListsShowWhatEachMasterGainsLosesAndEndsWith) {
  buildModel();
  frmShowPreview page(state);
  showActive(page);
  EXPECT_EQ(page.findChild<QWidget*>("Image1"), nullptr);
  // The page opens on the final list of the first master.
  EXPECT_TRUE(child<QRadioButton>(page, "optShowProps(2)")->isChecked());
  EXPECT_EQ(shown(page), QStringList({"Width label", "Cost label"}));

  struct Case {
    int master;
    const char* option;
    QStringList labels;
  };
  // Option 0 lists what is gained, 1 what is lost and 2 the final set. Desk goes from Width and
  // Material to Width and Cost, so it gains Cost, loses Material and ends with Width and Cost.
  // Chair is unchanged, so its first two lists are empty.
  const Case cases[] = {
      {0, "optShowProps(0)", {"Cost label"}},
      {0, "optShowProps(1)", {"Material label"}},
      {1, "optShowProps(1)", {}},
      {1, "optShowProps(0)", {}},
      {1, "optShowProps(2)", {"Colour label", ""}},
      {0, "optShowProps(2)", {"Width label", "Cost label"}},
  };
  auto* masters = child<QListWidget>(page, "lstMasters");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.master) + " " + c.option);
    // List items are not widgets of their own, so the click goes to the viewport at the centre of
    // the item's rectangle.
    QTest::mouseClick(masters->viewport(), Qt::LeftButton, Qt::NoModifier,
                      masters->visualItemRect(masters->item(c.master)).center());
    click(page, c.option);
    EXPECT_EQ(shown(page), c.labels);
  }
  EXPECT_FALSE(child<QCheckBox>(page, "chkUpdateInstances")->isEnabled())
      << "no drawing is open: nothing to update";
  click(page, "cmdNext");
  EXPECT_EQ(state.wizard.CurrentEvent, 1);
  EXPECT_EQ(state.wizard.FinishRequested, 0);
}

// Three desks placed from the stencil, the first with a width of its own; the stencil's width
// is to change.
TEST_F(PreviewPagesTest, TheListsPageCountsPlacedInstancesAndOffersToUpdateThem) {
  state.DocumentName = sampleCopy(false);
  state.ModifyOriginal = true;
  QuietProgress quiet;
  // The names are loaded first, and the definitions are not attempted if that fails.
  ASSERT_TRUE(LoadMasterNames(state, quiet) && LoadPropertyDefs(state, quiet));
  const api::PagePtr drawingPage = app->Documents()->Add("")->Pages()->Item(1);
  const api::MasterPtr desk = state.WorkMasters->ItemByName("Desk");
  for (double x : {2.0, 5.0, 8.0}) drawingPage->Drop(desk, x, 2);
  // The fourth desk gets a width of its own, which the new stencil width must not replace. Hence 4
  // placed but 3 to change.
  drawingPage->Drop(desk, 11, 2)->Cells("Prop.Width")->SetFormula("3 ft");
  CPropertyDef* width = state.AllPropDefs().Item("Width");
  width->setValue(PropertyValue::Text("7"));
  width->IsDirty = true;

  frmShowPreview page(state);
  showActive(page);
  // A master with no placed instance still gets its line, with zeros.
  EXPECT_EQ(shown(page, "lstInstances"),
            QStringList({"Desk: 4 placed, 3 to change", "Whiteboard: 0 placed, 0 to change"}));
  auto* update = child<QCheckBox>(page, "chkUpdateInstances");
  EXPECT_TRUE(update->isEnabled());
  EXPECT_FALSE(update->isChecked()) << "off unless chosen";
  click(page, "chkUpdateInstances");
  EXPECT_TRUE(state.PushToInstances);
  click(page, "chkUpdateInstances");
  EXPECT_FALSE(state.PushToInstances);
  // Chosen once more so that Back has a true value to drop.
  click(page, "chkUpdateInstances");
  click(page, "cmdBack");
  EXPECT_FALSE(state.PushToInstances) << "going back drops the choice";
}

TEST_F(PreviewPagesTest, TheListsPageShowsWhatTheChecksFindAndNoBoxWhenAllIsWell) {
  buildModel();
  {
    // Lives in a block of its own, so this page is gone before the model changes and the next one
    // is built.
    frmShowPreview page(state);
    EXPECT_EQ(page.findChild<QListWidget*>("lstChecks"), nullptr);
  }
  CPropertyDef* cost = state.AllPropDefs().Item("Cost");
  cost->PropType = proptype::Number;
  // Text that cannot be read as a number, in a property of type Number, gives exactly one finding.
  cost->setValue(PropertyValue::Text("a lot"));
  frmShowPreview page(state);
  showActive(page);
  auto* checks = child<QListWidget>(page, "lstChecks");
  ASSERT_EQ(checks->count(), 1);
  // Just the start is compared: the label in quotes, then the row name in brackets.
  EXPECT_TRUE(checks->item(0)->text().startsWith("\"Cost label\" (Cost): "))
      << checks->item(0)->text().toStdString();
}

TEST_F(PreviewPagesTest, FinishOnTheListsRequestsTheEnd) {
  buildModel();
  frmShowPreview page(state);
  showActive(page);
  click(page, "cmdFinish");
  EXPECT_EQ(state.wizard.CurrentEvent, 2);
  // The same answer as from Finish on the choice page, so the wizard needs to know just one kind
  // of request.
  EXPECT_EQ(state.wizard.FinishRequested, -1);
}

TEST_F(PreviewPagesTest, AMasterMissingFromTheModelShowsAnEmptyList) {
  // The name is selected but was never added to AllMasters(), so the page finds no master for it
  // and has to open with an empty list.
  state.SelectedMasterNames = {"Gone"};
  frmShowPreview page(state);
  showActive(page);
  EXPECT_TRUE(shown(page).isEmpty());
  page.close();
  EXPECT_EQ(state.wizard.CurrentEvent, 3);
}

TEST_F(PreviewPagesTest, TheFinishPageFinishesWithEnter) {
  frmFinish page(state);
  showActive(page);
  EXPECT_FALSE(child<QPushButton>(page, "cmdNext")->isEnabled());
  EXPECT_EQ(picture(page), "SCREEN4");
  QTest::keyClick(&page, Qt::Key_Return);
  EXPECT_FALSE(page.isVisible());
  // An ordinary event with no finish request: this is the last page, and the state table itself
  // leads from here to the state that applies the changes.
  EXPECT_EQ(state.wizard.CurrentEvent, 1);
  EXPECT_EQ(state.wizard.FinishRequested, 0);
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
