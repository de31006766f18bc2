/*
 * Exercises CPTools, which writes a property definition as a row into the first shape of each
 * master in a list, and QuotedText, which turns text into a formula string. The fixture builds one
 * master without property rows and one whose Size row holds 3 mm, so a single call can meet both
 * the missing and the present row. Results are read back as cell formulas.
 */
#include <gtest/gtest.h>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/model/Headless.h"
#include "rowkeeper/CPTools.h"
#include "rowkeeper/CPropertyDef.h"
#include "tests/rowkeeper/model/RowkeeperFixture.h"

namespace dvn::rowkeeper::testing {
namespace {

using api::section::Prop;

class RowTools : public RowkeeperTest {
 protected:
  void SetUp() override {
    RowkeeperTest::SetUp();
    stencil = app->Documents()->Add("x.dvs");
    bare = model::AddMaster(*stencil, "Bare");
    carrying = model::AddMaster(*stencil, "Carrying");
    api::ShapePtr shape = carrying->Shapes()->Item(1);
    shape->AddNamedRow(Prop, "Size", 0);
    shape->Cells("Prop.Size")->SetFormula("3 mm");
    // The definition starts under the same name as the existing row, so Add meets that row and
    // Update can be tested as a rename.
    def.setRowName("Size");
    def.Label = "Size";
  }
  std::string value(const api::MasterPtr& master, const std::string& row) {
    return master->Shapes()->Item(1)->Cells("Prop." + row)->Formula();
  }
  int rows(const api::MasterPtr& master) { return master->Shapes()->Item(1)->RowCount(Prop); }

  api::DocumentPtr stencil;
  api::MasterPtr bare;
  api::MasterPtr carrying;
  CPropertyDef def;
  CPTools tools;
};

// One definition to write, by type, value and units, with the formula expected in the Size cell
// afterwards; `what` labels a failure.
struct ValueCase {
  const char* what;
  std::int16_t type;
  PropertyValue value;
  std::int16_t units;
  const char* formula;
};

TEST_F(RowTools, AddWritesTheValueByItsKindIntoANewOrTheExistingRow) {
  // A number gets its unit, as 12 with units 70 gives "12 mm", while 2.5 with units 32 stays bare.
  // Text that is no number is quoted even under a Number type, and 0042 is quoted because a number
  // would lose its zeros.
  const ValueCase cases[] = {
      {"number text in units", proptype::Number, PropertyValue::Text("12"), 70, "12 mm"},
      {"number", proptype::Number, PropertyValue::Number(2.5), 32, "2.5"},
      {"word", proptype::Number, PropertyValue::Text("abc"), 32, "\"abc\""},
      {"empty", proptype::String, PropertyValue(), 32, "\"\""},
      {"string number", proptype::String, PropertyValue::Text("12"), 32, "12"},
      {"leading zeros stay text", proptype::String, PropertyValue::Text("0042"), 32, "\"0042\""},
      {"quote inside", proptype::String, PropertyValue::Text("a\"b"), 32, "\"a\"\"b\""},
      {"currency", proptype::Currency, PropertyValue::Text("CY(5,\"USD\")"), 111, "CY(5,\"USD\")"},
      {"empty currency leaves the cell", proptype::Currency, PropertyValue::Text(""), 111, "3 mm"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    def.PropType = c.type;
    def.setValue(c.value);
    def.Units = c.units;
    // Each case starts from the same formula. The empty currency case depends on it: Add leaves
    // the cell alone there, so 3 mm must still stand.
    carrying->Shapes()->Item(1)->Cells("Prop.Size")->SetFormula("3 mm");
    ASSERT_TRUE(tools.Add({bare, carrying}, &def));
    EXPECT_EQ(value(carrying, "Size"), c.formula);
    EXPECT_EQ(rows(carrying), 1) << "the row is overwritten, not repeated";
    // The first case creates Bare's section and row; from the second on, that row exists too and
    // must be overwritten.
    EXPECT_EQ(rows(bare), 1) << "the section is made first";
  }
  EXPECT_FALSE(tools.Add({bare}, nullptr));
}

TEST_F(RowTools, UpdateRenamesAndPassesOverMastersWithoutTheRow) {
  def.setRowName("Width");
  def.PropType = proptype::Currency;
  def.setValue(PropertyValue::Text(""));
  api::MasterPtr later = model::AddMaster(*stencil, "Later");
  later->Shapes()->Item(1)->AddNamedRow(Prop, "Size", 0);
  // Bare stands first in the list, so passing over it must not end the loop before the two masters
  // that have the row.
  ASSERT_TRUE(tools.Update({bare, carrying, later}, &def));
  // Update differs from Add here: the old 3 mm is cleared, not kept.
  EXPECT_EQ(value(carrying, "Width"), "") << "an empty currency is written empty";
  EXPECT_EQ(value(later, "Width"), "");
  // The label comes from the definition's Label, so it still reads Size after the row became
  // Width.
  EXPECT_EQ(carrying->Shapes()->Item(1)->Cells("Prop.Width.Label")->Formula(), "\"Size\"");
  EXPECT_FALSE(bare->Shapes()->Item(1)->SectionExists(Prop, 0));
}

TEST_F(RowTools, RemovingPassesOverWhatIsMissing) {
  // The lower-case name still finds Size, and Bare's lack of the row does not turn the result
  // false.
  EXPECT_TRUE(tools.Remove({bare, carrying}, "size"));
  EXPECT_EQ(rows(carrying), 0);
  EXPECT_TRUE(tools.Remove({carrying}, "Size"));
  carrying->Shapes()->Item(1)->AddNamedRow(Prop, "Size", 0);
  EXPECT_TRUE(tools.RemoveAll({bare, carrying}));
  // RemoveAll takes away the section itself, not just its rows.
  EXPECT_FALSE(carrying->Shapes()->Item(1)->SectionExists(Prop, 0));
}

TEST(QuotedText, DoublesEveryQuote) {
  EXPECT_EQ(QuotedText(""), "\"\"");
  // Undoubled, the inner quotes would end the string and let PinX be read as a cell reference;
  // doubled, the whole stays text.
  EXPECT_EQ(QuotedText("x\"&PinX&\""), "\"x\"\"&PinX&\"\"\"");
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
