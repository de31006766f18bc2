/*
 * Checks the property model on its own, without a document: definitions found by row name, masters
 * found by name, the bindings between them and the rules for row names. One PropertyModel owns
 * both collections and links them to each other. A binding records whether the master had the row
 * when loaded and which action is wanted, and the add, remove and final lists follow from these
 * two. The helper loaded builds the starting state, in which every binding counts as original.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "rowkeeper/CMastersCol.h"
#include "rowkeeper/CPropertyDefs.h"
#include "rowkeeper/PropertyModel.h"
#include "rowkeeper/RowNames.h"

namespace dvn::rowkeeper {
namespace {

QStringList Labels(const std::vector<CPropertyDef*>& defs) {
  QStringList labels;
  // The list order is kept, so comparing labels checks the order of the definitions as well.
  for (const CPropertyDef* def : defs) labels << def->Label;
  return labels;
}

class Model : public ::testing::Test {
 protected:
  // A master with the rows it had when loaded.
  CMaster* loaded(const QString& name, const QStringList& rows) {
    CMaster* master = model.masters().Add(name);
    for (const QString& row : rows) {
      // A row name already known from another master yields the existing definition, so masters
      // share it. The true marks the row as present in the master from the start.
      model.masters().AddPropRef(name, model.defs().Add(row, master), true);
    }
    return master;
  }

  PropertyModel model;
};

TEST_F(Model, KeysIgnoreLetterCaseAndStayWithTheFirstRowName) {
  CMaster* box = loaded("Box", {"Width"});
  CMaster* crate = loaded("crate", {"WIDTH"});
  ASSERT_EQ(model.defs().Count(), 1);
  CPropertyDef* width = model.defs().Item("width");
  EXPECT_EQ(width->RowName(), "Width");
  EXPECT_EQ(width->Label, "Width");
  EXPECT_EQ(width->Masters().Count(), 2);
  EXPECT_EQ(model.masters().Item("CRATE"), crate);
  EXPECT_EQ(model.masters().Add("BOX"), nullptr) << "a master name is there once";

  // The original name has to survive repeated renames, since it is the name the rows in the
  // masters still bear. The key stays with it too, so the new name finds nothing in the
  // collection.
  width->setRowName("Breadth");
  width->setRowName("Span");
  EXPECT_EQ(width->OriginalRowName(), "Width");
  EXPECT_EQ(model.defs().Item("Width"), width) << "found again under the old key";
  EXPECT_EQ(model.defs().Item("Span"), nullptr);
  ASSERT_TRUE(crate->Binding(width));
  EXPECT_TRUE(box->PropertyBinds().Item("width")->IsOriginal);
  EXPECT_TRUE(model.masters().Properties().Item("span"));
}

TEST_F(Model, BindingsGiveTheAddRemoveAndFinalLists) {
  CMaster* box = loaded("Box", {"Width", "Height", "Cost"});
  CPropertyDef* width = model.defs().Item("Width");
  CPropertyDef* height = model.defs().Item("Height");
  CPropertyDef* label = model.defs().Add("Label", box);
  CPropertyDef* weight = model.defs().Add("Weight", box);

  model.masters().RemovePropRef("box", width);
  model.masters().AddPropRef("box", width, false);  // removed, then restored: nothing written
  model.masters().RemovePropRef("Box", height);     // a row to delete
  model.masters().AddPropRef("Box", label, false);  // a row to add
  model.masters().AddPropRef("Box", weight, false);
  model.masters().RemovePropRef("Box", weight);  // added, then removed: nothing written
  model.masters().RemovePropRef("Box", model.defs().Add("Other", nullptr));  // not bound

  // An original row that is kept appears only in the final list, and one that is removed only in
  // the remove list. A new row that is kept is in the add and final lists; a new row that is
  // removed is in none.
  EXPECT_EQ(Labels(box->AddList()), QStringList({"Label"}));
  EXPECT_EQ(Labels(box->RemoveList()), QStringList({"Height"}));
  EXPECT_EQ(Labels(box->FinalList()), QStringList({"Width", "Cost", "Label"}));
  // Removing sets the action and keeps the binding, so "Height" and "Weight" still count. "Other"
  // was never bound, and trying to remove it adds nothing.
  EXPECT_EQ(box->PropertyBinds().Count(), 5);
  EXPECT_TRUE(box->Binding(width)->IsOriginal);
  EXPECT_EQ(box->Binding(width)->Action, kActionKeep);
  EXPECT_FALSE(box->Binding(weight)->IsOriginal);
  EXPECT_EQ(box->Binding(weight)->Action, kActionRemove);
  EXPECT_EQ(box->Properties().Count(), 5);
}

TEST_F(Model, ResetGivesNewLinkedCollections) {
  loaded("Box", {"Width"});
  model.Reset();
  EXPECT_EQ(model.defs().Count(), 0);
  EXPECT_EQ(model.masters().Count(), 0);
  // Each collection has to point at its new partner, or later additions would reach the old one.
  EXPECT_EQ(model.defs().MastersCol(), &model.masters());
  EXPECT_EQ(model.masters().PropDefs(), &model.defs());
}

TEST_F(Model, AValueReadAgainKeepsTheLoadedFormula) {
  CPropertyDef* def = model.defs().Add("Length", nullptr);
  def->setLoadedValue(PropertyValue::Text("60"), "5 ft");
  def->setValue(PropertyValue::Text("60"));
  EXPECT_EQ(def->LoadedFormula(), "5 ft");
  def->setValue(PropertyValue::Number(60));
  EXPECT_EQ(def->LoadedFormula(), "5 ft") << "the same value, given as a number";
  // Only a value that really differs drops the formula. Kept any longer, "5 ft" would stand for a
  // value that is now 61.
  def->setValue(PropertyValue::Text("61"));
  EXPECT_TRUE(def->LoadedFormula().isEmpty());
}

struct RowNameCase {
  const char* text;
  std::int16_t expected;
};

TEST_F(Model, CheckRowNameClassifiesAgainstEveryDefinition) {
  CPropertyDef* renamed = model.defs().Add("Width", nullptr);
  renamed->setRowName("Breadth");
  model.defs().Add("Cost", nullptr);
  // Beyond ASCII the accepted characters end at U+00FF, and U+00F7 is refused although U+00D7
  // passes. A name in use is refused in any letter case, and a renamed definition blocks both its
  // new and its original name.
  const RowNameCase cases[] = {
      {"", kRowNameAutomatic},
      {"(automatic)", kRowNameAutomatic},
      {"Two words", kRowNameInvalid},
      {"Price\u00F7", kRowNameInvalid},
      {"\u00C0\u00D7\u00F6_9", kRowNameValid},
      {"\u00FF\u00F8z", kRowNameValid},
      {"Price-1", kRowNameInvalid},
      {"cost", kRowNameInvalid},
      {"BREADTH", kRowNameInvalid},
      {"width", kRowNameInvalid},  // the renamed definition's row in the masters
      {"Height", kRowNameValid},
      {"\u0100", kRowNameInvalid},
  };
  for (const RowNameCase& c : cases) {
    EXPECT_EQ(CheckRowName(model.defs(), QString::fromUtf8(c.text)), c.expected) << c.text;
  }
}

TEST_F(Model, MadeRowNamesAreValidAndUnique) {
  EXPECT_EQ(MakeRowName(model.defs(), "  "), "__");
  EXPECT_EQ(MakeRowName(model.defs(), "%$#"), "Row");
  EXPECT_EQ(MakeRowName(model.defs(), "Unit price (\u00E9)"), "Unit_price_\u00E9");
  model.defs().Add("Row", nullptr);
  // A taken name gets a three-digit number, counted up from 000 until it is free. With "Row000"
  // and "row001" in use, the next one is 002.
  EXPECT_EQ(MakeRowName(model.defs(), "!"), "Row000");
  model.defs().Add("Row000", nullptr);
  EXPECT_EQ(MakeRowName(model.defs(), "!"), "Row001");
  model.defs().Add("row001", nullptr);
  EXPECT_EQ(MakeUniqueRowName(model.defs(), "ROW", false), "ROW002") << "letter case ignored";

  QString forty(40, 'a');
  // Names are cut to 31 characters. When a number is needed, the text gives way to it: 28
  // characters and 3 digits make 31 again.
  EXPECT_EQ(MakeRowName(model.defs(), forty), QString(31, 'a'));
  model.defs().Add(QString(31, 'a'), nullptr);
  EXPECT_EQ(MakeRowName(model.defs(), forty), QString(28, 'a') + "000");

  CPropertyDef* counted = model.defs().Add("Tag009", nullptr);
  // With true, the number at the end is counted on, from 009 to 010, instead of a second number
  // being appended.
  EXPECT_EQ(MakeUniqueRowName(model.defs(), counted->RowName(), true), "Tag010");
}

}  // namespace
}  // namespace dvn::rowkeeper
