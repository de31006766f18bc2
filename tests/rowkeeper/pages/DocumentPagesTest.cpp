/*
 * Drives the wizard pages that choose a document, decide on a copy and pick masters, by clicking
 * and typing into widgets found by name. A page opens on what `state` holds, writes the user's
 * choices back there, and leaves its way out in wizard.CurrentEvent: 1 or 2 after Next, 3 after
 * Cancel and 4095 after Back. Since `state` outlives the pages, it is also how a choice reaches
 * the next page built in the same test.
 */
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "PageTesting.h"
#include "frame/FileDialog.h"
#include "rowkeeper/pages/frmLocateDoc.h"
#include "rowkeeper/pages/frmLocateMasters.h"
#include "rowkeeper/pages/frmMakeCopy.h"
#include "rowkeeper/pages/frmSelectMasters.h"

namespace dvn::rowkeeper::testing {
namespace {

class DocumentPagesTest : public PageTest {};

TEST_F(DocumentPagesTest, TheLocatePageOpensOnTheSavedChoiceWhenTheHostAllowsIt) {
  struct Case {
    bool documentOpen;
    std::int16_t saved;
    const char* checked;
    std::int16_t type;
    std::int16_t event;
    const char* picture;
  };
  // With a document open, the saved choice is the checked one. Only the active drawing leads to
  // event 2; the other two places give 1.
  const Case cases[] = {
      {true, 0, "optMasterLoc(0)", 0, 1, "SCREEN1A"},
      {true, 1, "optMasterLoc(1)", 1, 1, "SCREEN3"},
      {true, 2, "optMasterLoc(2)", 2, 2, "SCREEN2"},
      // With nothing open the active drawing cannot be chosen, whatever was saved.
      {false, 2, "optMasterLoc(0)", 0, 1, "SCREEN1A"},
      {false, 1, "optMasterLoc(0)", 0, 1, "SCREEN1A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.checked) + (c.documentOpen ? " open" : " none"));
    // A new host for each pass keeps a document opened by an earlier case from enabling the third
    // option in the cases that need none.
    freshHost();
    if (c.documentOpen) sampleCopy(true);
    state.DocumentType = c.saved;
    frmLocateMasters page(state);
    showActive(page);
    EXPECT_TRUE(child<QRadioButton>(page, c.checked)->isChecked());
    EXPECT_EQ(child<QRadioButton>(page, "optMasterLoc(2)")->isEnabled(), c.documentOpen);
    EXPECT_FALSE(child<QPushButton>(page, "cmdBack")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(page, "cmdFinish")->isEnabled());
    // This is read before any click, so with nothing open the page itself has already replaced a
    // saved 2 or 1 by 0.
    EXPECT_EQ(state.DocumentType, c.type);
    EXPECT_EQ(picture(page), c.picture);
    // The key goes to the page and not to a button, which shows that Next is the default.
    QTest::keyClick(&page, Qt::Key_Return);
    EXPECT_FALSE(page.isVisible());
    EXPECT_EQ(state.wizard.CurrentEvent, c.event);
  }
}

TEST_F(DocumentPagesTest, EachPlaceSetsItsTypeEventAndPicture) {
  // A document has to be open, or the third option would be disabled and its click would do
  // nothing.
  sampleCopy(true);
  // The order matters: a page opens on the choice the previous pass left, so going 2, 1, 0 makes
  // the later clicks real changes.
  const std::tuple<const char*, std::int16_t, std::int16_t, const char*> cases[] = {
      {"optMasterLoc(2)", 2, 2, "SCREEN2"},
      {"optMasterLoc(1)", 1, 1, "SCREEN3"},
      {"optMasterLoc(0)", 0, 1, "SCREEN1A"},
  };
  for (const auto& [option, type, event, shown] : cases) {
    frmLocateMasters page(state);
    showActive(page);
    click(page, option);
    EXPECT_EQ(state.DocumentType, type);
    EXPECT_EQ(picture(page), shown);
    click(page, "cmdNext");
    EXPECT_EQ(state.wizard.CurrentEvent, event) << option;
  }
}

TEST_F(DocumentPagesTest, BrowseStartsOnTheKindOfDocumentAndShowsTheFilterInQtsForm) {
  std::vector<frame::OpenFileRequest> asked;
  frame::FileDialog::setInterceptor([&](const frame::OpenFileRequest& request) {
    asked.push_back(request);
    // The request is recorded before the size is tested, so the first dialog sees 1 and returns
    // the path, and the second is the cancelled one.
    return std::optional<QString>(asked.size() == 1 ? "/data/chosen.dvs" : "");
  });
  for (const std::int16_t type : {0, 1}) {
    state.DocumentType = type;
    frmLocateDoc page(state);
    showActive(page);
    click(page, "cmdBrowse");
    // The second dialog is cancelled: the name chosen before stays.
    EXPECT_EQ(child<QLineEdit>(page, "txtDocName")->text(), "/data/chosen.dvs");
    // Back stores the name in `state`, from where the second page fills its field; that is why the
    // cancelled dialog still leaves a name to find.
    click(page, "cmdBack");
  }
  // The interceptor refers to the local `asked`, so it is cleared before the assertion below can
  // leave the test early.
  frame::FileDialog::setInterceptor({});
  ASSERT_EQ(asked.size(), 2u);
  // Type 0 starts on the stencil filter and type 1 on the drawing filter; the index counts from 1.
  EXPECT_EQ(asked[0].filterIndex, 1);
  EXPECT_EQ(asked[1].filterIndex, 2);
  EXPECT_EQ(frame::FileDialog::nameFilters(asked[0].filter),
            QStringList({"Drawvane Stencils (*.dvs)", "Drawvane Drawings (*.dvg)",
                         "All Drawvane Documents (*.dv*)"}));
}

TEST_F(DocumentPagesTest, NextAcceptsOnlyAnExistingFileAndMakesItsNameAbsolute) {
  const QString stencil = sampleCopy(false);
  const QString invalid = "Invalid Filename. Please select a valid file to use.";
  // The relative name shapes.dvs is resolved against the current folder, so that has to be the one
  // holding the copy.
  QDir::setCurrent(folder->path());
  // An empty second member means that Next must refuse the typed text.
  const std::pair<QString, QString> cases[] = {
      {"", ""},
      {"missing.dvs", ""},
      {folder->path(), ""},  // a folder is not a file
      {"shapes.dvs", stencil},
      {stencil, stencil},
  };
  for (const auto& [typed, accepted] : cases) {
    SCOPED_TRACE(typed.toStdString());
    messages->clear();
    // The marker name and the zero event let the checks tell a value written in this pass from one
    // left by an earlier pass.
    state.DocumentName = "before";
    state.wizard.CurrentEvent = 0;
    frmLocateDoc page(state);
    showActive(page);
    typeInto(page, "txtDocName", typed);
    click(page, "cmdNext");
    if (accepted.isEmpty()) {
      EXPECT_EQ(messages->texts(), QStringList{invalid});
      EXPECT_TRUE(page.isVisible());
      EXPECT_EQ(state.DocumentName, "before");
      // A refused page stays open with its event unset, so Cancel is used to show that it can
      // still be left.
      click(page, "cmdCancel");
      EXPECT_EQ(state.wizard.CurrentEvent, 3);
    } else {
      EXPECT_TRUE(messages->texts().isEmpty());
      EXPECT_FALSE(page.isVisible());
      EXPECT_EQ(state.DocumentName, accepted);
      EXPECT_EQ(state.wizard.CurrentEvent, 1);
    }
  }
}

TEST_F(DocumentPagesTest, BackRemembersATypedNameEvenOneThatDoesNotExist) {
  {
    frmLocateDoc page(state);
    showActive(page);
    EXPECT_FALSE(child<QPushButton>(page, "cmdFinish")->isEnabled());
    // No such file exists, yet Back keeps the text without a message; the check for an existing
    // file belongs to Next.
    typeInto(page, "txtDocName", "half/typed.dv");
    click(page, "cmdBack");
    EXPECT_EQ(state.wizard.CurrentEvent, 4095);
  }
  EXPECT_EQ(state.DocumentName, "half/typed.dv");
  // The second page is not shown, so the name must be filled in on construction.
  frmLocateDoc again(state);
  EXPECT_EQ(child<QLineEdit>(again, "txtDocName")->text(), "half/typed.dv");
  EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(DocumentPagesTest, TheCopyPageOpensOnTheSavedChoiceAndEachOptionSetsIt) {
  for (const bool original : {false, true}) {
    state.ModifyOriginal = original;
    frmMakeCopy page(state);
    showActive(page);
    EXPECT_TRUE(
        child<QRadioButton>(page, original ? "optMakeCopy(1)" : "optMakeCopy(0)")->isChecked());
    EXPECT_EQ(picture(page), original ? "SCREEN1D" : "SCREEN1C");
    // The click takes the option opposite to the saved one. Starting from false, the page goes
    // from SCREEN1C to SCREEN1D and ModifyOriginal becomes true before Next is pressed.
    click(page, original ? "optMakeCopy(0)" : "optMakeCopy(1)");
    EXPECT_EQ(state.ModifyOriginal, !original);
    EXPECT_EQ(picture(page), original ? "SCREEN1C" : "SCREEN1D");
    click(page, "cmdNext");
    EXPECT_EQ(state.wizard.CurrentEvent, 1);
  }
}

TEST_F(DocumentPagesTest, EveryMasterIsSelectedOnEntryAndNextTakesTheSelectionInListOrder) {
  state.AllMasterNames = {"Desk", "Chair", "Lamp", "Plant"};
  // An earlier selection of one master does not narrow the page: all four start selected.
  state.SelectedMasterNames = {"Chair"};
  frmSelectMasters page(state);
  showActive(page);
  auto* list = child<QListWidget>(page, "lstMasters");
  EXPECT_EQ(list->selectedItems().size(), 4);

  click(page, "cmdNone");
  click(page, "cmdNext");
  EXPECT_EQ(messages->texts(),
            QStringList{"No master shapes selected.  Please slect the master shape(s) you wish "
                        "to edit."});
  EXPECT_TRUE(page.isVisible());
  // The refused Next must leave the earlier selection as it was.
  EXPECT_EQ(state.SelectedMasterNames, QStringList{"Chair"});

  // Plant first, then Chair with Ctrl: the names still come in the list's order.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->item(3)).center());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    list->visualItemRect(list->item(1)).center());
  click(page, "cmdNext");
  EXPECT_FALSE(page.isVisible());
  EXPECT_EQ(state.SelectedMasterNames, QStringList({"Chair", "Plant"}));
  EXPECT_EQ(state.wizard.CurrentEvent, 1);
}

TEST_F(DocumentPagesTest, AllSelectsEveryMasterAgain) {
  state.AllMasterNames = {"Desk", "Chair"};
  frmSelectMasters page(state);
  showActive(page);
  // Everything is selected on entry, so the list is emptied first; otherwise All would have
  // nothing to change.
  click(page, "cmdNone");
  click(page, "cmdAll");
  click(page, "cmdNext");
  EXPECT_EQ(state.SelectedMasterNames, QStringList({"Desk", "Chair"}));
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
