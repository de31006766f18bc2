/*
 * Pins down the text that FormatResult gives for a value, the units code it comes in, the units
 * code to show and a format. The tests are mostly tables of cases that expectTable runs one by
 * one, grouped by kind of value: numbers, units, fractions, dates, durations, currencies and text.
 * A case without an expected text demands a refusal, not an empty string. The last test calls
 * FormatResult directly, because it also passes the user's separators.
 */
#include "host/format/FormatResult.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dvn::format {
namespace {

struct Case {
  std::string value;
  // Applies to a bare number only. A unit written in the value wins: "2.54 cm" with code 65 on
  // both sides gives 1.00 in.
  int unitsIn;
  int unitsOut;
  std::string format;
  std::optional<std::string> expected;  // nullopt: the value cannot be formatted
};

void expectTable(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Names the failing row, for example 2.5 32->32 '0', since the rows of a table share one line
    // of checking code.
    SCOPED_TRACE(c.value + " " + std::to_string(c.unitsIn) + "->" + std::to_string(c.unitsOut) +
                 " '" + c.format + "'");
    EXPECT_EQ(FormatResult(c.value, c.unitsIn, c.unitsOut, c.format), c.expected);
  }
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. 1.005 must give 1.01 although the
// nearest double lies just below it, so rounding has to follow the decimal digits. A result that
// rounds to zero loses its minus sign. A 0 after the point keeps its place, while # drops trailing
// zeros.
TEST(FormatResultTest, NumbersWithDecimalsAndUnits) {
  expectTable({
      {"1.23456", 32, 32, "#.####", "1.2346"},
      {"2", 32, 32, "#.####", "2"},
      {"0.5", 32, 32, "#.####", "0.5"},
      {"1.5", 65, 65, "#.#### u", "1.5 in."},
      {"2.5", 32, 32, "0", "3"},
      {"-2.5", 32, 32, "0", "-3"},
      {"1.2", 69, 69, "0 u", "1 cm."},
      {"1.25", 32, 32, "0.0", "1.3"},
      {"1.234", 65, 65, "0.00 u", "1.23 in."},
      {"1.005", 32, 32, "0.00", "1.01"},
      {"1.2345", 70, 70, "0.000 u", "1.235 mm."},
      {"1.2", 71, 71, "0.0000 u", "1.2000 m."},
      {"-0.001", 32, 32, "0.00", "0.00"},
      {"1e3", 32, 32, "0", "1000"},
      {"+5", 32, 32, "0", "5"},
      {"=3", 32, 32, "0", "3"},
  });
}

// Some rows chain factors: 1 mi is 5280 ft of 12 in, which makes 63360, and one radian is 180/pi,
// shown as 57.30 deg. With an empty format the result keeps its full precision, which exposes an
// inexact factor.
TEST(FormatResultTest, ConvertsBetweenUnitsCodes) {
  expectTable({
      {"1", 66, 65, "0.00 u", "12.00 in."},
      {"70", 70, 69, "0.0 u", "7.0 cm."},
      {"1", 71, 70, "0 u", "1000 mm."},
      {"1", 72, 71, "0 u", "1000 m."},
      {"1", 68, 66, "0 u", "5280 ft."},
      {"2.54 cm", 65, 65, "0.00 u", "1.00 in."},
      {"3 ft", 32, 65, "0 u", "36 in."},
      {"1", 83, 81, "0.00 u", "57.30 deg."},
      {"180 deg", 83, 83, "0.0000 u", "3.1416 rad."},
      {"1", 43, 44, "0 u", "7 ed."},
      {"1.5", 44, 45, "0 u", "36 eh."},
      {"2", 45, 46, "0 u", "120 em."},
      {"1", 46, 47, "0 u", "60 es."},
      {"2em", 32, 46, "0 u", "2 em."},  // a unit starting with e is no exponent
      // Exact factors, not rounded reciprocals: 5/12 and 5/7 to the last digit.
      {"5", 65, 66, "", "0.4166666666666667"},
      {"5", 44, 43, "", "0.7142857142857143"},
      {"25.4 mm", 65, 65, "", "1"},
      {"1 mi", 65, 65, "", "63360"},
      // A plain number without units counts in the units shown.
      {"2", 32, 65, "0.00 u", "2.00 in."},
      // 252 keeps the unit the value came in; 32 does too but shows no unit.
      {"2 cm", 252, 252, "0.00 u", "2.00 cm."},
      {"2", 65, 252, "0.00 u", "2.00 in."},
      {"2 cm", 32, 32, "0.00 u", "2.00"},
      {"2", 32, 32, "0 u", "2"},
      // Classes that do not meet cannot be formatted.
      {"45 deg", 65, 65, "0.00 u", std::nullopt},
      {"2", 65, 81, "0 u", std::nullopt},
      {"3 eh", 65, 65, "0 u", std::nullopt},
  });
}

TEST(FormatResultTest, CompoundUnits) {
  expectTable({
      {"15", 67, 67, "0.00 u", "1 ft. 3.00 in."},
      {"15.25", 65, 67, "# #/# u", "1 ft. 3 1/4 in."},
      {"23.99", 67, 67, "0 u", "2 ft. 0 in."},
      {"-15", 67, 67, "0 u", "-1 ft. 3 in."},
      {"45.5", 82, 82, "0 u", "45\xC2\xB0 30' 0\""},
      {"10.2525", 81, 82, "0.0", "10\xC2\xB0 15' 9.0\""},
      {"59.99999", 82, 82, "0", "60\xC2\xB0 0' 0\""},
  });
}

// The number of # signs below the stroke limits the digits of the denominator, and the nearest
// such fraction wins: 0.1 becomes 1/9 with one digit. 0.999 is nearer to 1 than to 8/9, so no
// fraction remains. A number there fixes the denominator: 0.3 times 16 is 4.8, hence 5/16. Without
// a place for the whole part, 1.25 shows as 5/4.
TEST(FormatResultTest, Fractions) {
  expectTable({
      {"0.25", 65, 65, "# #/# u", "1/4 in."},
      {"1.25", 65, 65, "# #/#", "1 1/4"},
      {"0.3333", 32, 32, "# #/#", "1/3"},
      {"0.9375", 65, 65, "# ##/## u", "15/16 in."},
      {"1.9375", 32, 32, "# ##/##", "1 15/16"},
      {"0.1", 32, 32, "# #/#", "1/9"},
      {"0.01", 32, 32, "# ##/##", "1/99"},
      {"0.999", 32, 32, "# #/#", "1"},
      {"3", 32, 32, "# #/#", "3"},
      {"0", 32, 32, "# #/#", "0"},
      {"-1.5", 32, 32, "# #/#", "-1 1/2"},
      {"1.25", 32, 32, "#/#", "5/4"},
      {"0.3", 32, 32, "# #/16", "5/16"},
  });
}

TEST(FormatResultTest, DatesAndTimes) {
  // Shared by many rows, so that these differ in their format alone.
  const std::string moment = "3/4/97 1:23:45 PM";
  // Two-digit years turn at 30: 29 means 2029 and 30 means 1930. In a day count the fraction is
  // the time of day, so 35493.5 is noon. 29 February exists in 2000 but not in 1900, which is
  // refused. Date text needs a date code, whereas a plain number is accepted as a date even with
  // code 32.
  expectTable({
      {"3/4/97", 40, 40, "ddddd", "3/4/1997"},
      {"3/4/97", 40, 40, "dddddd", "Tuesday, March 4, 1997"},
      {moment, 40, 40, "T", "1:23:45 PM"},
      {moment, 40, 40, "c", "3/4/1997 1:23:45 PM"},
      {moment, 40, 40, "C", "Tuesday, March 4, 1997 1:23:45 PM"},
      {moment, 40, 40, "M/d/yy", "3/4/97"},
      {moment, 40, 40, "MM/dd/yy", "03/04/97"},
      {moment, 40, 40, "MMM d, yyyy", "Mar 4, 1997"},
      {moment, 40, 40, "MMMM d, yyyy", "March 4, 1997"},
      {moment, 40, 40, "d/M/yy", "4/3/97"},
      {moment, 40, 40, "dd/MM/yy", "04/03/97"},
      {moment, 40, 40, "d MMM, yyyy", "4 Mar, 1997"},
      {moment, 40, 40, "d MMMM, yyyy", "4 March, 1997"},
      {moment, 40, 40, "yyyy/M/d", "1997/3/4"},
      {moment, 40, 40, "yy/MM/dd", "97/03/04"},
      {moment, 40, 40, "h:mm", "1:23"},
      {moment, 40, 40, "hh:mm", "01:23"},
      {moment, 40, 40, "H:mm", "13:23"},
      {moment, 40, 40, "HH:mm", "13:23"},
      {moment, 40, 40, "h:mm tt", "1:23 PM"},
      {moment, 40, 40, "hh:mm tt", "01:23 PM"},
      {"12:05 AM", 40, 40, "HH:mm tt", "00:05 AM"},
      {"12:05 PM", 40, 40, "h:mm tt", "12:05 PM"},
      {"1/1/2030", 40, 40, "ddddd", "1/1/2030"},
      {"1/1/29", 40, 40, "yyyy", "2029"},
      {"1/1/30", 40, 40, "yyyy", "1930"},
      {"2/29/2000", 40, 40, "dddd", "Tuesday"},
      // A number is a day count from 30 December 1899.
      {"35493.5", 40, 40, "c", "3/4/1997 12:00:00 PM"},
      {"1", 32, 32, "ddddd", "12/31/1899"},
      {"2/29/1900", 40, 40, "ddddd", std::nullopt},
      {"13/1/97", 40, 40, "ddddd", std::nullopt},
      {"3/4/97 25:00", 40, 40, "ddddd", std::nullopt},
      {"3/4/97", 32, 32, "ddddd", std::nullopt},
      {"1e300", 40, 40, "ddddd", std::nullopt},
      {"2 in", 65, 65, "ddddd", std::nullopt},
  });
}

// A bracketed part holds the whole amount and does not wrap at a day: 1.25 days are 30 hours and
// show 30:00. Rounding to the smallest part shown comes first, so 59.9 seconds become 60 and show
// 1:00, not 0:60. A calendar date is no duration and is refused.
TEST(FormatResultTest, Durations) {
  expectTable({
      {"3", 43, 43, "[w] 'ew.'", "3 ew."},
      {"2", 44, 44, "[d] 'ed.'", "2 ed."},
      {"2.5", 45, 45, "[h] 'eh.'", "2.5 eh."},
      {"90", 46, 46, "[m] 'em.'", "90 em."},
      {"45", 47, 47, "[s] 'es.'", "45 es."},
      {"2.5", 45, 45, "[h]:[mm]", "2:30"},
      {"1.25", 44, 45, "[h]:[mm]", "30:00"},
      {"90.6", 47, 47, "[m]:[ss]", "1:31"},
      {"59.9", 47, 47, "[m]:[ss]", "1:00"},
      {"-2.5", 45, 45, "[h]:[mm]", "-2:30"},
      {"1", 43, 45, "[h] 'eh.'", "168 eh."},
      {"3/4/97", 40, 40, "[h]:[mm]", std::nullopt},
      {"2", 45, 45, "[x]", std::nullopt},
  });
}

// U gives the symbol, UU the name and UUU the code; GBP and JPY show their code in place of a
// symbol. Currency codes are read in either case, and USD stands in when none is given. The minus
// sign goes before the symbol. An unknown currency, an unclosed CY or a plain length under a
// currency format is refused.
TEST(FormatResultTest, Currencies) {
  expectTable({
      {"CY(12.5, \"USD\")", 111, 111, "U0", "$13"},
      {"CY(\"12.5\",\"USD\")", 111, 111, "U0.00", "$12.50"},
      {"CY(12.5,\"usd\")", 111, 111, "0.00 UU", "12.50 United States dollar"},
      {"CY(12.5,\"GBP\")", 111, 111, "0.00 UU", "12.50 British pound sterling"},
      {"CY(12.5,\"GBP\")", 111, 111, "0.00 UUU", "12.50 GBP"},
      {"CY(12.5,\"GBP\")", 111, 111, "U0.00", "GBP 12.50"},
      {"CY(-5,\"USD\")", 111, 111, "U0.00", "-$5.00"},
      {"CY(0)", 111, 111, "0.00 UUU", "0.00 USD"},
      {"CY(0)", 111, 111, "@", "$0.00"},
      {"CY(1234.5, \"JPY\")", 111, 111, "@", "JPY 1234.50"},
      {"12.5", 111, 111, "U0.00", "$12.50"},
      {"CY(\"12.5\";\"USD\")", 111, 111, "U0.00", "$12.50"},
      {"CY(\"abc\",\"USD\")", 111, 111, "U0.00", std::nullopt},
      {"CY(1,\"XYZ\")", 111, 111, "U0.00", std::nullopt},
      {"CY(1,\"USD\"", 111, 111, "U0.00", std::nullopt},
      {"2", 65, 65, "U0.00", std::nullopt},
      {"CY(1)", 111, 65, "0.00 u", std::nullopt},
  });
}

// Text must be quoted, with a doubled quote standing for one inside it; a bare word or an unclosed
// quote is refused. Booleans need no quotes and count as numbers under a number format, so TRUE
// with 0 shows 1.
TEST(FormatResultTest, TextAndBooleans) {
  expectTable({
      {"\"Hello World\"", 32, 32, "@", "Hello World"},
      {"\"Hello World\"", 32, 32, "@+", "HELLO WORLD"},
      {"\"Hello World\"", 32, 32, "@-", "hello world"},
      {"\"say \"\"hi\"\"\"", 32, 32, "@", "say \"hi\""},
      {"\"\"", 32, 32, "@", ""},
      {"", 32, 32, "@", ""},
      {"2.5", 32, 32, "@", "2.5"},
      {"3/4/97", 40, 40, "@", "3/4/1997 12:00:00 AM"},
      {"TRUE", 32, 32, "@", "TRUE"},
      {"false", 32, 32, "@+", "FALSE"},
      {"TRUE", 32, 32, "0", "1"},
      {"\"abc\"", 32, 32, "0.00", std::nullopt},
      {"\"abc\"", 40, 40, "ddddd", std::nullopt},
      {"\"abc", 32, 32, "@", std::nullopt},
      {"abc", 32, 32, "@", std::nullopt},
      {"2 parsecs", 32, 32, "@", std::nullopt},
  });
}

TEST(FormatResultTest, RefusesUnknownFormatsAndCodes) {
  // An unknown units code is refused on either side, even when the other one is valid.
  expectTable({
      {"2", 32, 32, "A;B;C", std::nullopt},
      {"2", 32, 32, "0.00 'open", std::nullopt},
      {"2", 32, 32, "0.0 0.0", std::nullopt},
      {"2", 32, 32, "UUUU0", std::nullopt},
      {"2", 999, 32, "0", std::nullopt},
      {"2", 32, 999, "0", std::nullopt},
  });
}

TEST(FormatResultTest, ReadsAndWritesTheUsersSyntax) {
  // The first character separates arguments and the second is the decimal sign. Both reading and
  // writing follow it: "2,5 cm" comes out as "2,50 cm."
  const formula::Locale comma{';', ','};
  EXPECT_EQ(FormatResult("2,5 cm", 69, 69, "0.00 u", comma), "2,50 cm.");
  EXPECT_EQ(FormatResult("CY(\"12,5\";\"USD\")", 111, 111, "U0.00", comma), "$12,50");
  EXPECT_EQ(FormatResult("1,25", 45, 45, "[h]:[mm]", comma), "1:15");
  EXPECT_EQ(FormatResult("CY(12.5;\"USD\")", 111, 111, "U0.00", formula::Locale{';', '.'}),
            "$12.50");
}

}  // namespace
}  // namespace dvn::format
