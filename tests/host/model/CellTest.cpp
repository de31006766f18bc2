/*
 * Tests how cells are addressed, written and evaluated. A cell is reached by name or by section,
 * row and cell index, and both ways lead to the same formula. Formulas refer to other cells, so
 * the tests change rows, names and texts and then read the formulas and values that depend on
 * them. Writes that are refused must leave things as they were. The localised tests at the end
 * repeat the basics with a semicolon between arguments and a decimal comma.
 */
#include <cctype>
#include <cmath>
#include <cstdio>

#include "tests/host/model/EngineFixture.h"

namespace dvn::model::testing {
namespace {

using api::ErrorCode;
namespace section = api::section;

class Cells : public EngineTest {
 protected:
  // The shape is 2 wide and 1 high, so tests start from Width \"2\", Height \"1\" and a LocPinX of
  // 1, which is half the width.
  Cells() : shape(rect(0, 0, 2, 1)) {}
  api::ShapePtr shape;
};

TEST_F(Cells, NamesAndIndicesAddressTheSameCells) {
  shape->AddRow(section::Scratch, api::kAppendRow, 0);
  shape->AddRow(section::Scratch, api::kAppendRow, 0);
  shape->AddRow(section::Actions, api::kAppendRow, 0);
  shape->AddRow(section::Actions, api::kAppendRow, 0);
  shape->AddNamedRow(section::User, "Calc", 0);
  shape->AddNamedRow(section::Prop, "Other", 0);
  shape->AddNamedRow(section::Prop, "Spacing", 0);
  struct Case {
    const char* written;
    const char* canonical;
    api::SRC src;
  };
  // Scratch and Actions names count rows from 1 while the indices count from 0, so Scratch.d2 is
  // row 1; Geometry1.X0 already counts from 0. A name without a number, such as Actions.Action,
  // means the first row. Prop.Spacing is row 1 because Other was added before it.
  const Case cases[] = {
      {"PinX", "PinX", {section::Object, 0, api::cell::PinX}},
      {"eventdblclick", "EventDblClick", {section::Object, 0, api::cell::EventDblClick}},
      {"Scratch.X1", "Scratch.X1", {section::Scratch, 0, 0}},
      {"Scratch.d2", "Scratch.D2", {section::Scratch, 1, 5}},
      {"Geometry1.X0", "Geometry1.X0", {section::Geometry1, 0, 0}},
      {"Geometry1.A0", "Geometry1.A0", {section::Geometry1, 0, 2}},
      {"Actions.Action", "Actions.Action", {section::Actions, 0, 0}},
      {"Actions.Menu2", "Actions.Menu2", {section::Actions, 1, 1}},
      {"User.Calc", "User.Calc", {section::User, 0, 0}},
      {"User.calc.Prompt", "User.Calc.Prompt", {section::User, 0, 1}},
      {"Prop.Spacing", "Prop.Spacing", {section::Prop, 1, 0}},
      {"prop.SPACING.Label", "Prop.Spacing.Label", {section::Prop, 1, 2}},
      {"Prop.Spacing.Verify", "Prop.Spacing.Verify", {section::Prop, 1, 7}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_TRUE(shape->CellExists(c.written, 0));
    EXPECT_EQ(shape->Cells(c.written)->Name(), c.canonical);
    auto bySrc = shape->CellsSRC(c.src.section, c.src.row, c.src.cell);
    EXPECT_EQ(bySrc->Name(), c.canonical);
    EXPECT_EQ(bySrc->Row(), c.src.row);
    // Written by index and read by name, with a different number each time, so a read that landed
    // on another cell would show the wrong text.
    std::string text = std::to_string(++n) + " mm";
    bySrc->SetFormula(text);
    EXPECT_EQ(shape->Cells(c.written)->Formula(), text);
  }
  for (int i = 0; i < api::cell::ObjectCount; ++i) {  // every object cell, in any letter case
    if (i >= api::cell::BeginX && i <= api::cell::EndY) continue;  // 1-D shapes only
    const std::string name = shape->CellsSRC(section::Object, 0, i)->Name();
    std::string upper = name;
    // The cast matters: toupper is undefined for a negative char.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(shape->Cells(upper)->Name(), name);
  }
  // Near misses: a third row where there are two, row 0 where counting starts at 1, a Label in a
  // User row, a 1-D cell on a 2-D shape, and misspelt names. Asking gives false; fetching is an
  // error.
  for (const char* missing :
       {"Scratch.A3", "Scratch.A0", "Geometry1.X1", "Prop.Nope", "User.Calc.Label",
        "Actions.Action3", "Bogus", "Prop.", "BeginX", "PinZ", "Xidth", "FillForeg_d", ""}) {
    SCOPED_TRACE(missing);
    EXPECT_FALSE(shape->CellExists(missing, 0));
    EXPECT_HOST_ERROR(ErrorCode::NotFound, shape->Cells(missing));
  }
  EXPECT_HOST_ERROR(ErrorCode::NotFound, shape->CellsSRC(section::Scratch, 2, 0));
  EXPECT_HOST_ERROR(ErrorCode::NotFound,
                    shape->CellsSRC(section::Object, 0, api::cell::ObjectCount));
}

TEST_F(Cells, RowsAppendInsertAndDelete) {
  EXPECT_FALSE(shape->SectionExists(section::Scratch, 0));
  EXPECT_EQ(shape->RowCount(section::Scratch), 0);
  EXPECT_EQ(shape->AddRow(section::Scratch, api::kAppendRow, 0), 0);
  EXPECT_TRUE(shape->SectionExists(section::Scratch, 0));
  set(shape, "Scratch.A1", "1");
  auto first = shape->Cells("Scratch.A1");
  // An index past the end appends, so 5 becomes row 1. Index 0 inserts in front and moves the rest
  // down, and the handle taken earlier follows its row from A1 to A2.
  EXPECT_EQ(shape->AddRow(section::Scratch, 5, 0), 1);
  EXPECT_EQ(shape->AddRow(section::Scratch, 0, 0), 0);
  EXPECT_EQ(shape->RowCount(section::Scratch), 3);
  EXPECT_EQ(first->Row(), 1);
  EXPECT_EQ(first->Name(), "Scratch.A2");
  EXPECT_EQ(formula(shape, "Scratch.A2"), "1");
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, shape->AddRow(section::Scratch, -1, 0));
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, shape->AddRow(77, 0, 0));

  // Row 1 is the one the handle follows, so the handle is dead from here on, though another row
  // now has that position.
  shape->DeleteRow(section::Scratch, 1);
  EXPECT_EQ(shape->RowCount(section::Scratch), 2);
  EXPECT_HOST_ERROR(ErrorCode::NotFound, first->Formula());
  EXPECT_HOST_ERROR(ErrorCode::NotFound, shape->DeleteRow(section::Scratch, 2));
  shape->DeleteSection(section::Scratch);
  EXPECT_FALSE(shape->SectionExists(section::Scratch, 0));
  EXPECT_EQ(shape->RowCount(section::Scratch), 0);
}

TEST_F(Cells, ReferencesFollowRowsThatMoveOrAreRenamed) {
  auto other = rect(3, 3, 4, 4);
  for (int i = 0; i < 3; ++i) shape->AddRow(section::Scratch, api::kAppendRow, 0);
  shape->AddNamedRow(section::Prop, "Gap", 0);
  set(shape, "Scratch.A1", "1");
  set(shape, "Scratch.A2", "2");
  set(shape, "Scratch.A3", "3");
  set(shape, "Prop.Gap", "4");
  set(shape, "Width", "Scratch.A2+Scratch.a3*10");
  set(other, "Width", shape->Name() + "!Scratch.A3+" + shape->Name() + "!Prop.gap.Value");
  set(other, "Height", shape->Name() + "!Scratch.A1");

  shape->AddRow(section::Scratch, 0, 0);
  // The new front row shifts both references by one, and the typed a3 comes back in its standard
  // spelling. Deleting row 1 then removes the old first row, which shifts them back: 2 + 3 * 10 =
  // 32.
  EXPECT_EQ(formula(shape, "Width"), "Scratch.A3+Scratch.A4*10");
  shape->DeleteRow(section::Scratch, 1);
  EXPECT_EQ(formula(shape, "Width"), "Scratch.A2+Scratch.A3*10");
  EXPECT_DOUBLE_EQ(value(shape, "Width"), 32);
  // This formula pointed at the deleted row. It keeps the last known name under a Deleted mark and
  // does not slip to the row that took the place.
  EXPECT_EQ(formula(other, "Height"), shape->Name() + "!Deleted.Scratch.A2");
  shape->Cells("Prop.Gap")->SetRowName("Spacing");
  // The rename reaches formulas of other shapes, and Value is dropped as it is the row's default
  // cell. The result stays 3 + 4 = 7.
  EXPECT_EQ(formula(other, "Width"),
            shape->Name() + "!Scratch.A3+" + shape->Name() + "!Prop.Spacing");
  EXPECT_DOUBLE_EQ(value(other, "Width"), 7);

  std::string path = ::testing::TempDir() + "/moved-rows.dvg";
  doc->SaveAs(path);
  auto reopened = app->Documents()->OpenEx(path, api::kOpenCopy);
  auto again = reopened->Pages()->Item(1)->Shapes()->ItemByName(other->Name());
  EXPECT_DOUBLE_EQ(value(again, "Width"), 7);
  EXPECT_EQ(again->Cells("Height")->ResultStr(api::units::Number), "#REF!");
  std::remove(path.c_str());
}

TEST_F(Cells, NamedRowsAreUniqueUsableNames) {
  EXPECT_EQ(shape->AddSection(section::Prop), section::Prop);
  EXPECT_EQ(shape->AddNamedRow(section::Prop, "Spacing", 0), 0);
  // Names are compared without regard to letter case. Those in the loop are refused because a
  // blank, a dot or an exclamation mark would break up a reference.
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, shape->AddNamedRow(section::Prop, "SPACING", 0));
  for (const char* bad : {"", "two words", "a.b", "x!y"}) {
    EXPECT_HOST_ERROR(ErrorCode::BadArgument, shape->AddNamedRow(section::Prop, bad, 0)) << bad;
  }
  EXPECT_EQ(shape->AddNamedRow(section::Prop, "Größe", 0), 1);
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, shape->AddNamedRow(section::Scratch, "Named", 0));
  EXPECT_EQ(shape->AddRow(section::Prop, api::kAppendRow, 0), 2);
  // A row added without a name gets one from its position, counted from 1: index 2 becomes Row_3.
  EXPECT_TRUE(shape->CellExists("Prop.Row_3", 0));

  auto label = shape->Cells("Prop.Spacing.Label");
  // Any cell of the row can rename it; the change applies to the whole row, not to the Label cell.
  label->SetRowName("Gap");
  EXPECT_EQ(label->RowName(), "Gap");
  EXPECT_EQ(label->Name(), "Prop.Gap.Label");
  EXPECT_FALSE(shape->CellExists("Prop.Spacing", 0));
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, label->SetRowName("größe"));
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, shape->Cells("Width")->SetRowName("X"));
}

TEST_F(Cells, DeletedTargetsEvaluateToErrors) {
  auto other = rect(3, 3, 4, 4);
  shape->AddNamedRow(section::Prop, "Size", 0);
  set(shape, "Prop.Size", "2 in");
  set(other, "Width", shape->Name() + "!Prop.Size*2");
  set(other, "Height", "Width+1");
  // 2 in doubled is 4, plus 1 makes 5. Height has no direct link to the deleted section, so its
  // error below arrives through Width.
  EXPECT_DOUBLE_EQ(value(other, "Height"), 5);
  shape->DeleteSection(section::Prop);
  // Asked for a number, an error value raises a host error; asked for text, it gives its own
  // spelling.
  EXPECT_HOST_ERROR(ErrorCode::Failed, value(other, "Height"));
  EXPECT_EQ(other->Cells("Width")->ResultStr(api::units::Number), "#REF!");

  // Copies and saved files keep such a formula as it is, still evaluating to the error.
  auto copy = other->Duplicate();
  EXPECT_EQ(formula(copy, "Width"), formula(other, "Width"));
  EXPECT_EQ(copy->Cells("Width")->ResultStr(api::units::Number), "#REF!");
  std::string path = ::testing::TempDir() + "/dangling.dvg";
  doc->SaveAs(path);
  auto reopened = app->Documents()->OpenEx(path, api::kOpenCopy);
  auto again = reopened->Pages()->Item(1)->Shapes()->ItemByName(other->Name());
  EXPECT_EQ(formula(again, "Width"), formula(other, "Width"));
  EXPECT_EQ(again->Cells("Width")->ResultStr(api::units::Number), "#REF!");
  std::remove(path.c_str());
}

TEST_F(Cells, RefusedFormulasLeaveTheCellAsItWas) {
  auto other = rect(3, 3, 4, 4);
  set(shape, "Width", "3");
  struct Case {
    const char* formula;
    const char* reason;
  };
  const Case cases[] = {{"Width*(", "syntax"},           {"FOO(1)", "unknown function"},
                        {"Scratch.A9", "missing cell"},  {"Nowhere!Width", "missing shape"},
                        {"\"open", "unterminated text"}, {"3 parsecs", "unknown unit"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    api::HostError error = hostErrorOf([&] { set(shape, "Width", c.formula); });
    EXPECT_EQ(error.code(), ErrorCode::BadFormula);
    std::string message = error.what();
    EXPECT_NE(message.find(c.formula), std::string::npos) << message;
    EXPECT_NE(message.find("Width"), std::string::npos) << message;
    EXPECT_EQ(formula(shape, "Width"), "3");
    EXPECT_DOUBLE_EQ(value(shape, "Width"), 3);
  }
  set(other, "Width", shape->Name() + "!Width");
  // A formula that refers to the cell still evaluates after the refusals.
  EXPECT_DOUBLE_EQ(value(other, "Width"), 3);
}

// A refused formula of 50 MB was echoed whole, over the bus too.
TEST_F(Cells, ALongRefusedFormulaIsQuotedInPart) {
  // The count in the message is in bytes: 1 for the quote, 2 for the accented letter, 1000000 for
  // the x's and 1 for the plus make 1000004.
  const std::string formula = "\"\u00e9" + std::string(1000000, 'x') + "+";
  std::string message = hostErrorOf([&] { set(shape, "Width", formula); }).what();
  EXPECT_LT(message.size(), 300u) << message;
  EXPECT_NE(message.find("\"\u00e9xxx"), std::string::npos) << message;
  EXPECT_NE(message.find("... (1000004 characters)"), std::string::npos) << message;

  const std::string cut = "\"" + std::string(78, 'y') + "\u00e9z";  // the 80th byte starts a letter
  message = hostErrorOf([&] { set(shape, "Width", cut); }).what();
  // The quoted part stops after 79 bytes, since a cut at 80 would split the two-byte letter.
  EXPECT_NE(message.find(std::string(78, 'y') + "... ("), std::string::npos) << message;
}

TEST_F(Cells, GuardedCellsTakeOnlyForcedWrites) {
  set(shape, "Width", "GUARD(2 in)");
  EXPECT_HOST_ERROR(ErrorCode::Guarded, set(shape, "Width", "3"));
  EXPECT_EQ(formula(shape, "Width"), "GUARD(2 in)");
  EXPECT_HOST_ERROR(ErrorCode::Guarded, shape->Cells("Width")->SetResult(3, api::units::Inches));

  const std::vector<api::SRC> cells{{section::Object, 0, api::cell::Height},
                                    {section::Object, 0, api::cell::Width}};
  // Height comes first and is not guarded, yet it must keep \"1\" when Width is refused after it.
  // With the force flag both are written.
  EXPECT_HOST_ERROR(ErrorCode::Guarded, shape->SetFormulas(cells, {"5", "3"}, 0));
  EXPECT_EQ(formula(shape, "Height"), "1");
  shape->SetFormulas(cells, {"5", "3"}, api::kSetFormulasForce);
  EXPECT_DOUBLE_EQ(value(shape, "Width"), 3);
  EXPECT_DOUBLE_EQ(value(shape, "Height"), 5);

  set(shape, "Width", "GUARD(2 in)");
  // The guard is part of the formula, so a forced write removes it and the plain write after it
  // succeeds.
  shape->Cells("Width")->SetFormulaForce("4");
  set(shape, "Width", "5");
  EXPECT_DOUBLE_EQ(value(shape, "Width"), 5);
}

TEST_F(Cells, SetFormulasIsAllOrNothing) {
  const std::vector<api::SRC> cells{{section::Object, 0, api::cell::Width},
                                    {section::Object, 0, api::cell::Height},
                                    {section::Object, 0, api::cell::PinX}};
  // The third formula is incomplete, so the first two must not take effect either. LocPinX still
  // being 1 shows that dependent cells kept their values.
  EXPECT_HOST_ERROR(ErrorCode::BadFormula, shape->SetFormulas(cells, {"7", "8", "9+"}, 1));
  EXPECT_EQ(formula(shape, "Width"), "2");
  EXPECT_EQ(formula(shape, "Height"), "1");
  EXPECT_DOUBLE_EQ(value(shape, "LocPinX"), 1);
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, shape->SetFormulas(cells, {"7"}, 1));
  // TheText can be read like a cell, but its content is changed through SetText.
  EXPECT_HOST_ERROR(ErrorCode::BadArgument,
                    shape->SetFormulas({{section::Object, 0, api::cell::TheText}}, {"\"x\""}, 1));
}

TEST_F(Cells, ResultsComeInTheUnitsAsked) {
  set(shape, "Angle", "45 deg");
  set(shape, "Width", "1 in");
  EXPECT_NEAR(shape->Cells("Angle")->Result(api::units::Degrees), 45, 1e-12);
  // Without a unit the angle comes in radians: 45 degrees is atan(1).
  EXPECT_NEAR(value(shape, "Angle"), std::atan(1.0), 1e-12);
  EXPECT_NEAR(shape->Cells("Width")->Result(api::units::Millimetres), 25.4, 1e-12);
  EXPECT_EQ(shape->Cells("Width")->ResultStr(api::units::Millimetres), "25.4 mm");
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, shape->Cells("Width")->Result(api::units::Degrees));

  shape->Cells("Height")->SetResult(12, api::units::Millimetres);
  // The unit given to SetResult becomes part of the formula; the value is 12 / 25.4 inches.
  EXPECT_EQ(formula(shape, "Height"), "12 mm");
  EXPECT_NEAR(value(shape, "Height"), 12 / 25.4, 1e-12);

  shape->SetText("Hello");
  EXPECT_EQ(shape->Cells("TheText")->ResultStr(api::units::Number), "Hello");
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, value(shape, "TheText"));
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, set(shape, "TheText", "\"Bye\""));
  set(shape, "Width", "TEXTWIDTH(TheText)");
  double shortWidth = value(shape, "Width");
  shape->SetText("Hello, world");
  // Changing the text recalculates the formulas that read it.
  EXPECT_GT(value(shape, "Width"), shortWidth);
}

TEST_F(Cells, GetResultsReadsManyCellsAsTextOrNumbers) {
  int row = shape->AddNamedRow(section::Prop, "Kind", 0);
  shape->SetFormulas({{section::Prop, row, 0}, {section::Prop, row, 5}, {section::Prop, row, 6}},
                     {"\"Oak\"", "2", "TRUE"}, 1);
  std::vector<api::SRC> cells{{section::Prop, row, 0},
                              {section::Prop, row, 5},
                              {section::Prop, row, 6},
                              {section::Object, 0, api::cell::Width}};
  std::vector<api::CellResult> text = shape->GetResults(cells, api::kResultsAsText, {});
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[0].text, "Oak");
  EXPECT_EQ(text[1].text, "2");
  EXPECT_EQ(text[2].text, "TRUE");
  EXPECT_EQ(text[3].text, "2");

  // \"Oak\" has no numeric value, so it is taken out before the same cells are read as numbers.
  // TRUE then reads as 1 and the width of 2 inches as 50.8 mm.
  cells.erase(cells.begin());
  std::vector<api::CellResult> numbers = shape->GetResults(
      cells, 0, {api::units::Number, api::units::Number, api::units::Millimetres});
  EXPECT_DOUBLE_EQ(numbers[0].number, 2);
  EXPECT_DOUBLE_EQ(numbers[1].number, 1);
  EXPECT_NEAR(numbers[2].number, 50.8, 1e-12);
  // Two units for three cells do not match up.
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, shape->GetResults(cells, 0, {32, 32}));
}

class LocalisedCells : public EngineTest {
 protected:
  LocalisedCells() : EngineTest(EngineOptions{formula::Locale{';', ','}}) {}
};

TEST_F(LocalisedCells, FormulasAreWrittenAndReadInTheUsersSyntax) {
  auto shape = rect(0, 0, 2, 1);
  set(shape, "Width", "If(Height>0,5;2,5;\"a;b,c\")");
  // The test reads as Height > 0.5, which holds for a height of 1, so the result is 2.5.
  // Separators inside quotes are left alone.
  EXPECT_DOUBLE_EQ(value(shape, "Width"), 2.5);
  EXPECT_EQ(formula(shape, "Width"), "If(Height>0,5;2,5;\"a;b,c\")");

  shape->SetFormulas({{section::Object, 0, api::cell::Height}}, {"MAX(1,5;2)"}, 0);
  EXPECT_DOUBLE_EQ(value(shape, "Height"), 2);
  // Nobody typed this formula in the test, yet it too is shown with the user's decimal comma.
  EXPECT_EQ(formula(shape, "LocPinX"), "Width*0,5");
}

TEST_F(LocalisedCells, ARefusedFormulaIsQuotedAsTyped) {
  auto shape = rect(0, 0, 2, 1);
  try {
    shape->Cells("Width")->SetFormula("IF(1>0,1.5,2)");
    ADD_FAILURE() << "the formula was taken";
  } catch (const api::HostError& error) {
    EXPECT_NE(std::string(error.what()).find("\"IF(1>0,1.5,2)\""), std::string::npos)
        << error.what();
  }
  // The formula is valid with a decimal point and commas, but not in this locale, so Width keeps
  // its first value.
  EXPECT_EQ(formula(shape, "Width"), "2");
}

TEST_F(LocalisedCells, FormatResultReadsAndShowsTheUsersDecimalSymbol) {
  // The value uses the decimal comma both ways, while the format pattern keeps its point.
  EXPECT_EQ(app->FormatResult("2,5", api::units::Number, api::units::Number, "0.00"), "2,50");
}

}  // namespace
}  // namespace dvn::model::testing
