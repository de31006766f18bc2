/*
 * Holds the fixed tables of formats, units and currencies, and finds the format table for a
 * property type. Each table is built on first use and then lives until the program ends, so the
 * references and pointers handed out stay valid. Display texts appear as numbers to be looked up
 * with Text.
 */
#include "rowkeeper/formats/FormatTables.h"

#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {
namespace {

// The extra row is the default currency at row 0.
constexpr int kCurrencyRows = text::CurrencyCount + 1;

}  // namespace

const FormatTable& StringFormats() {
  static const FormatTable table = {{21, "@"}, {22, "@-"}, {23, "@+"}};
  return table;
}

const FormatTable& NumberFormats() {
  static const FormatTable table = {
      {3, "#.####"},     {24, "#.#### u"}, {25, "0"},      {26, "0 u"},     {27, "0.0"},
      {28, "0.0 u"},     {29, "0.00"},     {30, "0.00 u"}, {31, "0.000"},   {32, "0.000 u"},
      {33, "0.0000"},    {34, "0.0000 u"}, {35, "# #/#"},  {36, "# #/# u"}, {37, "# ##/##"},
      {38, "# ##/## u"}, {39, "T"},        {40, "ddddd"},  {41, "dddddd"},  {42, "c"},
      {43, "C"},
  };
  return table;
}

const FormatTable& DurationFormats() {
  static const FormatTable table = {
      {44, "[w] 'ew.'"}, {45, "[d] 'ed.'"}, {46, "[h] 'eh.'"}, {47, "[m] 'em.'"},
      {48, "[s] 'es.'"}, {49, "[h]:[mm]"},  {50, "[m]:[ss]"},
  };
  return table;
}

const FormatTable& DateFormats() {
  static const FormatTable table = {
      {40, "ddddd"},       {41, "dddddd"},       {277, "M/d/yy"},   {278, "MM/dd/yy"},
      {51, "MMM d, yyyy"}, {52, "MMMM d, yyyy"}, {279, "d/M/yy"},   {280, "dd/MM/yy"},
      {53, "d MMM, yyyy"}, {54, "d MMMM, yyyy"}, {281, "yyyy/M/d"}, {282, "yy/MM/dd"},
      {55, "T"},           {56, "h:mm"},         {57, "hh:mm"},     {58, "H:mm"},
      {59, "HH:mm"},       {60, "h:mm tt"},      {61, "hh:mm tt"},  {62, "c"},
      {63, "C"},
  };
  return table;
}

const FormatTable& CurrencyFormats() {
  static const FormatTable table = {
      {64, "@"}, {283, "U0"}, {284, "U0.00"}, {65, "0.00 UU"}, {66, "0.00 UUU"},
  };
  return table;
}

// The result is null for a type without formats, so callers have to test it before use.
const FormatTable* FormatTableOf(int propType) {
  switch (propType) {
    case proptype::String:
      return &StringFormats();
    case proptype::Number:
      return &NumberFormats();
    case proptype::DateTime:
      return &DateFormats();
    case proptype::Duration:
      return &DurationFormats();
    case proptype::Currency:
      return &CurrencyFormats();
    default:
      return nullptr;
  }
}

// Row order matters here: DurationUnits copies a range of these rows by index. Code 40 stands in
// two rows, so a search by code alone finds the first of them.
const UnitsTable& NumberUnits() {
  static const UnitsTable table = {
      {68, 32}, {69, 65}, {70, 73}, {71, 67}, {72, 66}, {73, 68},  {74, 74},  {75, 70},
      {76, 69}, {77, 71}, {78, 72}, {79, 83}, {80, 81}, {81, 82},  {44, 43},  {45, 44},
      {46, 45}, {47, 46}, {48, 47}, {82, 40}, {83, 40}, {84, 111}, {85, 252},
  };
  return table;
}

const UnitsTable& DurationUnits() {
  // Copies rows 14 to 18, from {44, 43} to {48, 47}; the end index 19 is not included. A row added
  // or removed before them in NumberUnits means both offsets must move too.
  static const UnitsTable table(NumberUnits().begin() + 14, NumberUnits().begin() + 19);
  return table;
}

const std::vector<CurrencyRow>& Currencies() {
  static const std::vector<CurrencyRow> table = [] {
    std::vector<CurrencyRow> rows = {{85, 0}};
    for (int row = 1; row < kCurrencyRows; ++row) {
      // Names and codes are two runs of consecutive text numbers in the same order. Row 1 takes
      // the first of each, row 2 the second, so both runs have to stay in step.
      rows.push_back({text::FirstCurrencyName + row - 1, text::FirstCurrencyCode + row - 1});
    }
    return rows;
  }();
  return table;
}

QString CurrencyCode(int row) {
  // The test comes before the indexing, so -1 from a box without a choice gives an empty code. Row
  // 0 stops here as well, because its codeText of 0 is a mark and not a text to look up.
  if (row <= 0 || row >= kCurrencyRows) return QString();
  return Text(Currencies()[row].codeText);
}

}  // namespace dvn::rowkeeper
