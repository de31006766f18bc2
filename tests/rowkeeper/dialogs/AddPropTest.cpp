/*
 * Drives the property dialog through its widgets, in add and edit mode, and checks what reaches
 * the model. A test opens the dialog with openAdd or openEdit, types and clicks by object name,
 * and then reads the definition, the bindings and the messages kept by the fixture. Edits stay in
 * the dialog until OK, so many tests compare the model before and after that click. The order of
 * steps matters: a tab has to be in front before its boxes are used, and the answer to a nested
 * dialog is set up before the click that opens it.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "DialogTesting.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/frmAddProp.h"

namespace dvn::rowkeeper::testing {
namespace {

// The property dialog over a model of two masters, opened as the edit page opens it.
class AddPropTest : public DialogTest {
 protected:
  // Leaves four definitions, which the counts of 4 in the tests rely on. Lamp goes straight into
  // the model without rows, so it has no bindings and its name is not added to
  // SelectedMasterNames. The list starts with Width alone, so a test can tell a newly listed
  // property from one that was there.
  void SetUp() override {
    DialogTest::SetUp();
    addMaster("Desk", {{"Width", "Width", 2, "60", "0.00 u", "Width of the top."},
                       {"Material", "Material", 1, "Oak", "Oak;Pine;Steel", ""}});
    addMaster("Printer", {{"Price", "Price", 7, "CY(149.99,\"USD\")", "U0.00", "List price."},
                          {"Online", "Online", 3, "FALSE", "", ""}});
    state.AllMasters().Add("Lamp");
    props.addItem("Width");
  }

  // The dialog works on the fixture's list and button through pointers. The caller owns the dialog
  // and lets it go at the end of the test body, before TearDown counts the windows.
  std::unique_ptr<frmAddProp> openAdd(QStringList masters) {
    auto dialog =
        std::make_unique<frmAddProp>(state, EditPageLinks{masters, &props, &edit}, nullptr);
    dialog->openForAdd();
    showActive(*dialog);
    return dialog;
  }

  // The definition is passed by its position in the collection, and the master list stays empty
  // because an edit does not bind anything new.
  std::unique_ptr<frmAddProp> openEdit(const QString& rowName) {
    auto dialog = std::make_unique<frmAddProp>(state, EditPageLinks{{}, &props, &edit}, nullptr);
    dialog->openForEdit(state.AllPropDefs().Position(def(rowName)));
    showActive(*dialog);
    return dialog;
  }

  // Tries the kinds of box in turn. Only the last lookup goes through child, which reports a
  // missing name, since a miss on the first two just means another kind of box.
  static QString text(QWidget& dialog, const QString& box) {
    if (auto* line = dialog.findChild<QLineEdit*>(box)) return line->text();
    if (auto* combo = dialog.findChild<QComboBox*>(box)) return combo->currentText();
    return child<QPlainTextEdit>(dialog, box)->toPlainText();
  }

  // Gives the entries in the order shown, which is how the tests tell the sorted combo box from
  // the list in order of entry.
  static QStringList entries(QWidget& dialog, const QString& list) {
    QStringList texts;
    if (auto* combo = dialog.findChild<QComboBox*>(list)) {
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
      return texts;
    }
    auto* box = child<QListWidget>(dialog, list);
    for (int i = 0; i < box->count(); ++i) texts << box->item(i)->text();
    return texts;
  }

  // Both have no parent and so count as top-level windows. They exist before SetUp takes its
  // count, which keeps the comparison in TearDown even.
  QListWidget props;
  QPushButton edit;
};

TEST_F(AddPropTest, NewFixedListOnTwoMastersWithItemsAddedAndRemoved) {
  auto dialog = openAdd({"Desk", "Lamp"});
  typeAndLeave(*dialog, "cmbName", "Finish Colour");
  choose(*dialog, "cmbType", "Fixed List");
  chooseTab(*dialog, 1);
  for (const char* item : {"Red", "Blue", "Green", "Blue"}) {
    // The answer is armed before the click because cmdAdd does not return until the nested dialog
    // is closed.
    whenShown("frmAddList", [item](QWidget& list) {
      typeInto(list, "txtList", item);
      click(list, "cmdOK");
    });
    click(*dialog, "cmdAdd");
  }
  // The default box sorts its entries while lstFormat keeps the order of entry. Duplicates stay in
  // both: Blue was added twice and shows twice.
  EXPECT_EQ(entries(*dialog, "cmbListVal"), (QStringList{"Blue", "Blue", "Green", "Red"}));
  click(*dialog, "cmdRemove");  // nothing selected: nothing goes
  EXPECT_EQ(entries(*dialog, "lstFormat"), (QStringList{"Red", "Blue", "Green", "Blue"}));
  choose(*dialog, "lstFormat", "Red");
  EXPECT_EQ(text(*dialog, "cmbListVal"), "Red");
  click(*dialog, "cmdRemove");  // the item goes with its value entry, and so does the default
  EXPECT_EQ(text(*dialog, "cmbListVal"), "");
  EXPECT_EQ(entries(*dialog, "lstFormat"), (QStringList{"Blue", "Green", "Blue"}));
  EXPECT_EQ(entries(*dialog, "cmbListVal"), (QStringList{"Blue", "Blue", "Green"}));
  // Selecting an item in the format list also makes it the default value, as Red showed above.
  choose(*dialog, "lstFormat", "Green");
  chooseTab(*dialog, 0);
  EXPECT_EQ(text(*dialog, "cmbListVal"), "Green");
  click(*dialog, "cmdOK");
  EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();

  CPropertyDef* added = def("Finish_Colour");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Label, "Finish Colour");
  EXPECT_EQ(added->PropType, proptype::FixedList);
  // The stored format joins the items with semicolons in order of entry, not in the sorted order
  // of the default box.
  EXPECT_EQ(added->Format, "Blue;Green;Blue");
  EXPECT_EQ(added->Value().toText(), "Green");
  // The two masters given to openAdd are bound to the new definition, and Printer, which was not
  // given, stays without it. The blank in the label became an underscore in the row name.
  EXPECT_EQ(action("Desk", "Finish_Colour"), kActionKeep);
  EXPECT_EQ(action("Lamp", "Finish_Colour"), kActionKeep);
  EXPECT_EQ(action("Printer", "Finish_Colour"), -1);
  ASSERT_EQ(props.count(), 2);
  // The list item carries the definition's position as its user data.
  EXPECT_EQ(props.item(1)->data(Qt::UserRole).toInt(), state.AllPropDefs().Position(added));
}

TEST_F(AddPropTest, AddListItemRefusesAnEmptyItemAndCancelAddsNothing) {
  auto dialog = openAdd({"Desk"});
  choose(*dialog, "cmbType", "Variable List");
  chooseTab(*dialog, 1);
  whenShown("frmAddList", [](QWidget& list) {
    // An OK on the empty box is refused with a message and leaves the dialog open, so the typing
    // that follows still finds it. Two blanks are not empty and are taken as they are.
    click(list, "cmdOK");
    typeInto(list, "txtList", "  ");
    click(list, "cmdOK");
  });
  click(*dialog, "cmdAdd");
  whenShown("frmAddList", [](QWidget& list) {
    typeInto(list, "txtList", "Never");
    click(list, "cmdCancel");
  });
  click(*dialog, "cmdAdd");
  EXPECT_EQ(messages, QStringList{Text(234)});
  EXPECT_EQ(entries(*dialog, "lstFormat"), QStringList{"  "});
  click(*dialog, "cmdCancel");
}

// A typed label of an existing property attaches it as it is.
TEST_F(AddPropTest, ExistingLabelAttachesTheDefinitionUnchanged) {
  auto dialog = openAdd({"Printer", "Lamp"});
  typeAndLeave(*dialog, "cmbName", "Material");
  EXPECT_EQ(text(*dialog, "txtRowName"), "Material");
  EXPECT_EQ(text(*dialog, "cmbType"), "Fixed List");
  EXPECT_FALSE(child<QWidget>(*dialog, "cmbType")->isEnabled());
  EXPECT_FALSE(child<QWidget>(*dialog, "txtRowName")->isEnabled());
  click(*dialog, "cmdOK");
  // Still the four definitions from SetUp: the label led to the existing one, and OK added just
  // the two bindings.
  EXPECT_EQ(state.AllPropDefs().Count(), 4);
  EXPECT_EQ(def("Material")->Format, "Oak;Pine;Steel");
  EXPECT_FALSE(def("Material")->IsDirty);
  EXPECT_EQ(action("Printer", "Material"), kActionKeep);
  EXPECT_EQ(action("Lamp", "Material"), kActionKeep);
  EXPECT_NE(def("Material")->Masters().Item("Lamp"), nullptr);
}

// Both modes open on the name with its text chosen: typing replaces it, Enter is OK.
TEST_F(AddPropTest, TypingAtOnceNamesThePropertyAndEnterTakesIt) {
  const auto typeAndEnter = [](const char* text) {
    // The keys go to whatever holds the focus rather than to a box found by name, so the test also
    // proves where the dialog puts the focus when it opens.
    QWidget* box = QApplication::focusWidget();
    ASSERT_NE(box, nullptr);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  };
  auto added = openAdd({"Lamp"});
  typeAndEnter("Serial");
  EXPECT_FALSE(added->isVisible());
  ASSERT_NE(def("Serial"), nullptr);
  EXPECT_EQ(def("Serial")->Label, "Serial");
  EXPECT_EQ(action("Lamp", "Serial"), kActionKeep);

  auto edited = openEdit("Width");
  // Were the old label not selected, the typed text would be added to it instead of replacing it.
  typeAndEnter("Breadth");
  EXPECT_FALSE(edited->isVisible());
  EXPECT_EQ(def("Width")->Label, "Breadth");
  EXPECT_TRUE(def("Width")->IsDirty);
  EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

TEST_F(AddPropTest, RestoresARemovedBindingWithoutASecondOne) {
  // The binding came from loading, so removing it marks it instead of dropping it. Adding the
  // property again has to turn that mark back to keep. The count stays at 2, for Width and
  // Material, and the binding still counts as original.
  state.AllMasters().RemovePropRef("Desk", def("Width"));
  auto dialog = openAdd({"Desk"});
  choose(*dialog, "cmbName", "Width");
  click(*dialog, "cmdOK");
  EXPECT_EQ(action("Desk", "Width"), kActionKeep);
  EXPECT_EQ(state.AllMasters().Item("Desk")->PropertyBinds().Count(), 2);
  EXPECT_TRUE(state.AllMasters().Item("Desk")->Binding(def("Width"))->IsOriginal);
  EXPECT_EQ(props.count(), 1);  // listed already
}

TEST_F(AddPropTest, NewPropertyChecksNameRowNameAndSample) {
  auto dialog = openAdd({"Desk"});
  // With nothing typed the missing name is the first thing refused.
  click(*dialog, "cmdOK");
  EXPECT_EQ(takeMessage(), Text(7));

  typeAndLeave(*dialog, "cmbName", "Depth");
  choose(*dialog, "cmbType", "Number");
  // The text does not read as a number, so the sample shows an error and OK is refused with the
  // format message.
  typeAndLeave(*dialog, "txtValue", "deep");
  chooseTab(*dialog, 1);
  choose(*dialog, "lstFormat", "Two decimal places (1.23)");
  EXPECT_EQ(text(*dialog, "txtSample"), "<error>");
  click(*dialog, "cmdOK");
  EXPECT_EQ(takeMessage(), LoadedTexts().formatRefused);

  chooseTab(*dialog, 0);
  typeAndLeave(*dialog, "txtValue", "12");
  chooseTab(*dialog, 2);
  typeInto(*dialog, "txtRowName", "width");  // taken, in other letter case
  click(*dialog, "cmdOK");
  EXPECT_EQ(takeMessage(), LoadedTexts().rowNameRefused);
  // The refusal brings the tab with the offending box to the front, although OK was clicked with
  // the same tab open. The count shows that nothing was added.
  EXPECT_EQ(child<QTabWidget>(*dialog, "tabAddProp")->currentIndex(), 2);
  EXPECT_EQ(state.AllPropDefs().Count(), 4);

  typeInto(*dialog, "txtRowName", "Depth_mm");
  chooseTab(*dialog, 0);
  choose(*dialog, "lstUnits", "Millimeters");
  click(*dialog, "cmdOK");
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_NE(def("Depth_mm"), nullptr);
  EXPECT_EQ(def("Depth_mm")->Value().toText(), "12");
  // List entries are stored as codes: Millimeters becomes 70, and the entry for two decimal places
  // becomes the picture 0.00.
  EXPECT_EQ(def("Depth_mm")->Units, 70);
  EXPECT_EQ(def("Depth_mm")->Format, "0.00");
}

TEST_F(AddPropTest, SamplesOfDatesAndAnEmptyCurrencyStoredAsZero) {
  auto dialog = openAdd({"Lamp"});
  typeAndLeave(*dialog, "cmbName", "Bought");
  choose(*dialog, "cmbType", "Date/Time");
  // The date is read month first, so 3/4/97 shows as March 4 and not as April 3.
  typeAndLeave(*dialog, "txtValue", "3/4/97");
  chooseTab(*dialog, 1);
  choose(*dialog, "lstFormat", "March 4, 1997");
  EXPECT_EQ(text(*dialog, "txtSample"), "March 4, 1997");
  chooseTab(*dialog, 0);
  // The change of type drops the date text. With no amount typed, OK stores a zero without a
  // currency code.
  choose(*dialog, "cmbType", "Currency");
  click(*dialog, "cmdOK");
  ASSERT_NE(def("Bought"), nullptr);
  EXPECT_EQ(def("Bought")->Value().toText(), "CY(0)");
  EXPECT_EQ(def("Bought")->Units, 111);
}

TEST_F(AddPropTest, EditWithoutChangeLeavesTheDefinitionClean) {
  auto dialog = openEdit("Width");
  EXPECT_EQ(dialog->windowTitle(), Text(233));
  EXPECT_EQ(text(*dialog, "txtValue"), "60");
  // The picture 0.00 u gives 60 two decimals and no unit text after it.
  EXPECT_EQ(text(*dialog, "txtSample"), "60.00");
  click(*dialog, "cmdOK");
  EXPECT_FALSE(def("Width")->IsDirty);
  EXPECT_FALSE(dialog->isVisible());
}

// Every check runs before the model changes, so a refused OK and then Cancel change nothing.
TEST_F(AddPropTest, RefusedEditChangesNothing) {
  auto dialog = openEdit("Width");
  chooseTab(*dialog, 2);
  typeInto(*dialog, "txtRowName", "Width");  // its own name is taken too
  click(*dialog, "cmdOK");
  EXPECT_EQ(takeMessage(), LoadedTexts().rowNameRefused);
  // This row name would pass, so the refusal that follows comes from the label. The row name must
  // not have been written by then, which the checks after Cancel confirm.
  typeInto(*dialog, "txtRowName", "Top_Width");
  chooseTab(*dialog, 0);
  typeInto(*dialog, "cmbName", "Price");          // an existing label, typed and not left:
  child<QPushButton>(*dialog, "cmdOK")->click();  // an OK that leaves the focus where it is
  EXPECT_EQ(takeMessage(), Text(17));
  click(*dialog, "cmdCancel");
  EXPECT_EQ(def("Width")->RowName(), "Width");
  EXPECT_EQ(def("Width")->Label, "Width");
  EXPECT_FALSE(def("Width")->IsDirty);
}

TEST_F(AddPropTest, EditRenamesRelabelsAndKeepsAnUnlistedFormat) {
  // A picture that is not among the listed formats gets an entry of its own, shown in quotes and
  // selected. The quotes belong to the display and do not reach the stored format.
  def("Width")->Format = "0.0 mm";
  auto dialog = openEdit("Width");
  chooseTab(*dialog, 1);
  EXPECT_EQ(child<QListWidget>(*dialog, "lstFormat")->currentItem()->text(), "\"0.0 mm\"");
  chooseTab(*dialog, 2);
  typeInto(*dialog, "txtRowName", "Top_Width");
  typeInto(*dialog, "txtPrompt", "Width of the top, in mm.");
  click(*dialog, "chkHidden");
  chooseTab(*dialog, 0);
  typeAndLeave(*dialog, "cmbName", "Top width");
  click(*dialog, "cmdOK");
  EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
  // The collection still finds the definition under its original row name after the rename, so the
  // lookup uses Width although RowName is now Top_Width.
  CPropertyDef* edited = def("Width");
  EXPECT_EQ(edited->RowName(), "Top_Width");
  EXPECT_EQ(edited->OriginalRowName(), "Width");
  EXPECT_EQ(edited->Label, "Top width");
  EXPECT_EQ(edited->Format, "0.0 mm");
  EXPECT_EQ(edited->Prompt, "Width of the top, in mm.");
  EXPECT_TRUE(edited->Hidden);
  EXPECT_EQ(edited->Value().toText(), "60");
  EXPECT_TRUE(edited->IsDirty);
}

// The amount shows as a number with its currency chosen; editing the prompt keeps the formula.
TEST_F(AddPropTest, CurrencyEditShowsAmountAndCodeAndKeepsTheFormula) {
  auto dialog = openEdit("Price");
  EXPECT_EQ(text(*dialog, "txtValue"), "149.99");
  EXPECT_EQ(text(*dialog, "cmbCurrency"), "United States dollar");
  EXPECT_EQ(text(*dialog, "txtSample"), "$149.99");
  chooseTab(*dialog, 2);
  typeInto(*dialog, "txtPrompt", "Price with tax.");
  click(*dialog, "cmdOK");
  // The amount was taken apart for display, but an edit elsewhere must give back the same formula,
  // code included.
  EXPECT_EQ(def("Price")->Value().toText(), "CY(149.99,\"USD\")");
  EXPECT_EQ(def("Price")->Prompt, "Price with tax.");

  auto again = openEdit("Price");
  choose(*again, "cmbCurrency", "British pound sterling");
  // The sample pads the amount to 99.50 by the format, while the formula stores it as typed, 99.5.
  typeAndLeave(*again, "txtValue", "99.5");
  EXPECT_EQ(text(*again, "txtSample"), "GBP 99.50");
  click(*again, "cmdOK");
  EXPECT_EQ(def("Price")->Value().toText(), "CY(99.5,\"GBP\")");
}

// Choosing only another currency or another list default is a change OK keeps.
TEST_F(AddPropTest, EditOfOnlyTheCurrencyOrTheListDefaultIsKept) {
  auto price = openEdit("Price");
  choose(*price, "cmbCurrency", "Japanese yen");
  click(*price, "cmdOK");
  // The amount stays and the code alone is replaced.
  EXPECT_EQ(def("Price")->Value().toText(), "CY(149.99,\"JPY\")");
  EXPECT_TRUE(def("Price")->IsDirty);

  auto material = openEdit("Material");
  choose(*material, "cmbListVal", "Steel");
  click(*material, "cmdOK");
  EXPECT_EQ(def("Material")->Value().toText(), "Steel");
  EXPECT_TRUE(def("Material")->IsDirty);
}

// Showing an empty currency value as 0 leaves the definition as it is until OK.
TEST_F(AddPropTest, EmptyCurrencyShownAsZeroAndStoredOnlyByOK) {
  // Clears the value after loading, so the dialog has neither an amount nor a code to show.
  def("Price")->setValue(PropertyValue());
  auto dialog = openEdit("Price");
  EXPECT_EQ(text(*dialog, "txtValue"), "0");
  click(*dialog, "cmdCancel");
  EXPECT_TRUE(def("Price")->Value().isEmpty());

  auto again = openEdit("Price");
  chooseTab(*again, 2);
  // A change in another box makes this OK a real edit, and the zero that was shown is then stored
  // with it.
  typeInto(*again, "txtSortKey", "b");
  click(*again, "cmdOK");
  EXPECT_EQ(def("Price")->Value().toText(), "CY(0)");
}

TEST_F(AddPropTest, TypeCodeOutsideTheListsIsKept) {
  // The dialog has no entry for this code. It must neither fall back to a listed type nor drop the
  // format and value when another box is changed and OK writes the definition.
  def("Width")->PropType = 9;
  auto dialog = openEdit("Width");
  chooseTab(*dialog, 2);
  typeInto(*dialog, "txtSortKey", "a");
  click(*dialog, "cmdOK");
  EXPECT_EQ(def("Width")->PropType, 9);
  EXPECT_EQ(def("Width")->Format, "0.00 u");
  EXPECT_EQ(def("Width")->Value().toText(), "60");
}

TEST_F(AddPropTest, CurrencyOfADecimalCommaUserIsWrittenAsItsSample) {
  // The host is replaced here, so this has to come before the dialog opens. With a semicolon
  // between arguments, the comma in 149,99 belongs to the amount.
  useSeparators(";", ",");
  def("Price")->setValue(PropertyValue::Text("CY(149,99;\"USD\")"));  // as the host shows it
  auto dialog = openEdit("Price");
  EXPECT_EQ(text(*dialog, "txtValue"), "149,99");
  typeAndLeave(*dialog, "txtValue", "12,5");
  EXPECT_EQ(text(*dialog, "txtSample"), "$12,50");
  click(*dialog, "cmdOK");
  // Amount and separator both follow the user's settings: 12,5 stays with its comma, and a
  // semicolon stands before the code.
  EXPECT_EQ(def("Price")->Value().toText(), "CY(12,5;\"USD\")");
}

// A code the host does not know is kept and shows as the formula, never as an error.
TEST_F(AddPropTest, UnknownCurrencyCodeIsKept) {
  def("Price")->setValue(PropertyValue::Text("CY(1299,\"EUR\")"));
  auto dialog = openEdit("Price");
  EXPECT_EQ(text(*dialog, "txtValue"), "1299");
  EXPECT_EQ(text(*dialog, "cmbCurrency"), "EUR");
  EXPECT_EQ(text(*dialog, "txtSample"), "CY(1299,\"EUR\")");
  chooseTab(*dialog, 2);
  // Changes a box that has nothing to do with the value, so OK writes the definition and would
  // show any damage to the formula.
  click(*dialog, "chkAskOnDrop");
  click(*dialog, "cmdOK");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(def("Price")->Value().toText(), "CY(1299,\"EUR\")");
  EXPECT_TRUE(def("Price")->AskOnDrop);
}

TEST_F(AddPropTest, BooleanShowsItsStoredValueAndKeepsItsFormat) {
  def("Online")->Format = "\"yes\";\"no\"";
  auto dialog = openEdit("Online");
  EXPECT_EQ(text(*dialog, "cmbBool"), "False");
  chooseTab(*dialog, 1);
  // For this type the choice in the format list does not replace the stored format, which is still
  // the yes and no picture after OK.
  choose(*dialog, "lstFormat", Text(13));
  chooseTab(*dialog, 0);
  choose(*dialog, "cmbBool", "True");
  click(*dialog, "cmdOK");
  // The chosen True is stored as 1, not as the word shown in the box.
  EXPECT_EQ(def("Online")->Value().toText(), "1");
  EXPECT_EQ(def("Online")->Format, "\"yes\";\"no\"");
}

TEST_F(AddPropTest, ListEditShowsTheDefaultAndATypeChangeEmptiesTheList) {
  auto dialog = openEdit("Material");
  EXPECT_EQ(text(*dialog, "cmbListVal"), "Oak");
  chooseTab(*dialog, 1);
  EXPECT_EQ(entries(*dialog, "lstFormat"), (QStringList{"Oak", "Pine", "Steel"}));
  // The old items are not carried over to the new type. The list is emptied in the dialog alone,
  // so Cancel leaves both type and items in the model.
  choose(*dialog, "lstType", "Variable List");
  EXPECT_TRUE(entries(*dialog, "lstFormat").isEmpty());
  click(*dialog, "cmdCancel");
  EXPECT_EQ(def("Material")->PropType, proptype::FixedList);
  EXPECT_EQ(def("Material")->Format, "Oak;Pine;Steel");
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
