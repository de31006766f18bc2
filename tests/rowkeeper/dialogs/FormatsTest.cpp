/*
 * Checks the formatting layer behind the property dialogs: the format, currency and units tables,
 * the splitting and joining of list items, currency formulas and the sample text. Tests that need
 * a running host go through FormatsTest, whose fixture supplies `app`; list and formula handling
 * is string work and runs as plain tests. Longer checks walk a table of cases and print the input
 * of the case that fails. The currency tests build on each other: MakeCurrencyFormula writes a
 * formula, ParseCurrencyFormula reads it back, and FormatCurrencyValue and ComputeSample show what
 * the host makes of it.
 */
#include <QComboBox>

#include "DialogTesting.h"
#include "host/api/Application.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/formats/CurrencyFormula.h"
#include "rowkeeper/formats/FormatTables.h"
#include "rowkeeper/formats/ListItems.h"
#include "rowkeeper/formats/Sample.h"
#include "rowkeeper/formats/UnitsBox.h"

namespace dvn::rowkeeper::testing {
namespace {

// Default separators: the cases below expect a comma between arguments and a point as the decimal
// sign.
const frame::Separators kUniversal;
// The separator between arguments comes first, the decimal sign second, which gives formulas such
// as CY(12,5;"USD").
const frame::Separators kDecimalComma{";", ","};

using FormatsTest = DialogTest;

// Every table row has its text, and the host takes every format string and currency code.
TEST_F(FormatsTest, TablesHaveTheirTextsAndTheHostTakesTheirFormats) {
  for (int type = 0; type < kPropTypeCount; ++type) {
    // A type without a format table gives null here and is passed over, not counted as a failure.
    const FormatTable* table = FormatTableOf(type);
    if (!table) continue;
    for (const FormatRow& row : *table) {
      EXPECT_FALSE(Text(row.text).isEmpty()) << row.text;
      // The value has to suit the type, so that a refusal by the host can only be blamed on the
      // format. For the same reason one units code is passed for both units arguments below.
      const QString value = type == proptype::Currency   ? "CY(1.5,\"USD\")"
                            : type == proptype::String   ? "\"text\""
                            : type == proptype::DateTime ? "3/4/97"
                                                         : "1.5";
      const int units = type == proptype::Currency   ? units::Currency
                        : type == proptype::DateTime ? units::Date
                        : type == proptype::Duration ? 44
                                                     : units::None;
      EXPECT_NO_THROW(
          app->FormatResult(value.toStdString(), units, units, row.format.toStdString()))
          << row.format.toStdString();
    }
  }
  // Row 0 is the "<default>" entry with an empty code, followed by 72 currencies with three-letter
  // codes. The size is asserted first because the loop below reads up to row 72.
  ASSERT_EQ(Currencies().size(), 73u);
  EXPECT_EQ(Text(Currencies()[0].nameText), "<default>");
  EXPECT_TRUE(CurrencyCode(0).isEmpty());
  for (int row = 1; row < 73; ++row) {
    const QString code = CurrencyCode(row);
    EXPECT_EQ(code.size(), 3) << row;
    EXPECT_NO_THROW(app->FormatResult(("CY(1,\"" + code + "\")").toStdString(), 111, 111, "U0"))
        << code.toStdString();
  }
  EXPECT_EQ(CurrencyCode(13), "GBP");
}

TEST_F(FormatsTest, UnitsListsCarryTheirCodes) {
  QComboBox units;
  FillUnitsList(&units, proptype::Number);
  ASSERT_EQ(units.count(), 23);
  EXPECT_EQ(units.itemText(7), "Millimeters");
  // The call returns the code it selected and also moves the current entry: code 70 is found at
  // index 7.
  EXPECT_EQ(SelectUnitsCode(&units, 70), 70);
  EXPECT_EQ(units.currentIndex(), 7);
  EXPECT_EQ(units.itemData(19).toInt(), 40);  // "Date" and "Time of day" are both 40
  EXPECT_EQ(units.itemData(20).toInt(), 40);
  EXPECT_EQ(SelectUnitsCode(&units, 0), units::None);  // no match: nothing chosen, no units
  EXPECT_EQ(units.currentIndex(), -1);
  EXPECT_EQ(ChosenUnitsCode(&units), units::None);

  // A refill replaces the entries instead of appending to them: the count goes from 23 to 5, not
  // to 28.
  FillUnitsList(&units, proptype::Duration);
  ASSERT_EQ(units.count(), 5);
  EXPECT_EQ(units.itemText(0), "Weeks");
  EXPECT_EQ(units.itemData(4).toInt(), 47);
  FillUnitsList(&units, proptype::String);  // other types keep the entries
  EXPECT_EQ(units.count(), 5);
}

TEST(SplitList, KeepsQuotedSeparatorsAndDropsEmptyItems) {
  struct Case {
    QString text;
    QStringList items;
  };
  // Items are trimmed at their ends, but blanks inside them stay. Empty items vanish, also after a
  // trailing semicolon. A semicolon between quotes does not split, and the quotes remain part of
  // the item.
  const std::vector<Case> cases = {
      {"Oak;Pine;Steel", {"Oak", "Pine", "Steel"}},
      {"Oak;;Pine", {"Oak", "Pine"}},
      {"  Oak  ", {"Oak"}},
      {"   ", {}},
      {"Oak;\"a;b\"", {"Oak", "\"a;b\""}},
      {"Oak;\"a;b\";Pine", {"Oak", "\"a;b\"", "Pine"}},
      {"Oak;Pine;", {"Oak", "Pine"}},
      {"Big Oak;Small Pine", {"Big Oak", "Small Pine"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitList(c.text), c.items) << c.text.toStdString();
  EXPECT_EQ(JoinList({"Oak", "Pine", "Steel"}), "Oak;Pine;Steel");
  EXPECT_EQ(JoinList({}), "");
}

TEST(CurrencyFormula, NumericAmountInTheUsersNotation) {
  struct Case {
    QString amount;
    QString code;
    frame::Separators separators;
    QString formula;
  };
  // An empty amount becomes 0, and an empty code leaves the second argument out. Whether the
  // amount stands bare or in quotes depends on its being a number in the given notation: 12,5 is
  // bare for a decimal-comma user, 12.5 is quoted for the same user, and $149.99 is quoted even in
  // the default notation.
  const std::vector<Case> cases = {
      {"12.5", "USD", kUniversal, "CY(12.5,\"USD\")"},
      {"", "", kUniversal, "CY(0)"},
      {"  7 ", "", kUniversal, "CY(7)"},
      {"12,5", "USD", kDecimalComma, "CY(12,5;\"USD\")"},
      {"12.5", "USD", kDecimalComma, "CY(\"12.5\";\"USD\")"},  // not a number there: quoted
      {"$149.99", "", kUniversal, "CY(\"$149.99\")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MakeCurrencyFormula(c.amount, c.code, c.separators), c.formula)
        << c.amount.toStdString();
  }
  // Without separators no formula can be built, so the amount comes back as it was and the code is
  // dropped.
  EXPECT_EQ(MakeCurrencyFormula("12.5", "USD", std::nullopt), "12.5");
}

TEST(CurrencyFormula, ReadsBackWhatItWrites) {
  struct Case {
    QString formula;
    frame::Separators separators;
    std::optional<QString> amount;
    QString code;
  };
  // A null amount marks a formula that must not be read: an amount that is no plain number, an
  // expression such as Width*2, or a value outside CY(). A quoted amount is read when it is a
  // number, and a blank after the separator does no harm.
  const std::vector<Case> cases = {
      {"CY(149.99,\"USD\")", kUniversal, "149.99", "USD"},
      {"CY(1299, \"EUR\")", kUniversal, "1299", "EUR"},
      {"CY(0)", kUniversal, "0", ""},
      {"CY(\"12.5\",\"GBP\")", kUniversal, "12.5", "GBP"},
      {"CY(12,5;\"USD\")", kDecimalComma, "12,5", "USD"},
      {"CY(\"$149.99\")", kUniversal, std::nullopt, ""},
      {"CY(Width*2,\"USD\")", kUniversal, std::nullopt, ""},
      {"149.99", kUniversal, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const auto value = ParseCurrencyFormula(c.formula, c.separators);
    // Stops the test on a mismatch, so that the amount of the case is dereferenced below only when
    // it has one.
    ASSERT_EQ(value.has_value(), c.amount.has_value()) << c.formula.toStdString();
    if (!value) continue;
    EXPECT_EQ(value->amount, *c.amount);
    EXPECT_EQ(value->isoCode, c.code);
  }
}

TEST_F(FormatsTest, CurrencyValueShowsTheRawFormulaWhenTheHostCannotFormatIt) {
  // For a currency the host takes "U0.00" and the empty format but refuses "@". A refusal and a
  // missing host both end in the raw formula, so the caller has something to show in either case.
  EXPECT_EQ(FormatCurrencyValue(app, "CY(12.5,\"USD\")", "U0.00"), "$12.50");
  EXPECT_EQ(FormatCurrencyValue(app, "CY(0)", ""), "$0.00");
  EXPECT_EQ(FormatCurrencyValue(app, "CY(1299,\"EUR\")", "@"), "CY(1299,\"EUR\")");
  EXPECT_EQ(FormatCurrencyValue(nullptr, "CY(1)", "@"), "CY(1)");
}

TEST_F(FormatsTest, SampleFormatsTheValueOrTurnsRed) {
  struct Case {
    SampleRequest request;
    QString text;
    bool error;
  };
  // Only a value that cannot be computed counts as an error: "abc" as a number or "lots" as a
  // currency. A valid currency with a format the host refuses falls back to its formula without an
  // error, and an empty currency gives an empty sample.
  const std::vector<Case> cases = {
      {{"12", "12", "0.00 u", 70, proptype::Number, ""}, "12.00 mm.", false},
      {{"3/4/97", "3/4/97", "MMMM d, yyyy", 40, proptype::DateTime, ""}, "March 4, 1997", false},
      {{"hello", "hello", "@+", 32, proptype::String, ""}, "HELLO", false},
      {{"abc", "abc", "0.00", 32, proptype::Number, ""}, "<error>", true},
      {{"", "stored", "0.00", 32, proptype::Number, ""}, "stored", false},  // no value: as is
      {{"5", "5", "", 32, proptype::Number, ""}, "5", false},               // no format: as is
      {{"12.5", "12.5", "U0.00", 111, proptype::Currency, "USD"}, "$12.50", false},
      {{"", "", "0.00 UUU", 111, proptype::Currency, ""}, "", false},
      {{"1299", "1299", "@", 111, proptype::Currency, "EUR"}, "CY(1299,\"EUR\")", false},
      {{"lots", "lots", "@", 111, proptype::Currency, "USD"}, "<error>", true},
  };
  for (const Case& c : cases) {
    const Sample sample = ComputeSample(app, c.request, kUniversal);
    EXPECT_EQ(sample.text, c.text) << c.request.value.toStdString();
    EXPECT_EQ(sample.error, c.error) << c.request.value.toStdString();
  }
}

// The sample of a decimal-comma user computes the very formula that is stored.
TEST_F(FormatsTest, SampleOfADecimalCommaUserUsesTheStoredFormula) {
  // The separators have to be set before ReadUserSeparators picks them up. The host prints with
  // the same decimal comma, hence "$12,50" below.
  useSeparators(";", ",");
  const auto separators = ReadUserSeparators();
  ASSERT_TRUE(separators);
  const SampleRequest request{"12,5", "12,5", "U0.00", 111, proptype::Currency, "USD"};
  const Sample sample = ComputeSample(app, request, separators);
  EXPECT_FALSE(sample.error);
  EXPECT_EQ(sample.text, "$12,50");
  // The semicolon is needed because the amount holds a comma: with commas throughout, 12 and 5
  // would look like two arguments.
  EXPECT_EQ(MakeCurrencyFormula("12,5", "USD", separators), "CY(12,5;\"USD\")");
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
