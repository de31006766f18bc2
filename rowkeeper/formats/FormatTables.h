#pragma once

#include <QString>
#include <vector>

#include "rowkeeper/CPropertyDef.h"

// The fixed choices of the property dialog: display formats per type, units and currencies.
// Display texts are numbered texts of the program; format strings and units codes are the host's.
namespace dvn::rowkeeper {

struct FormatRow {
  int text = 0;    // number of the display text
  QString format;  // the format string stored in a definition
};
using FormatTable = std::vector<FormatRow>;

struct UnitsRow {
  int text = 0;
  int code = 0;  // the host's units code
};
using UnitsTable = std::vector<UnitsRow>;

struct CurrencyRow {
  int nameText = 0;
  int codeText = 0;  // 0 for the default currency, which has no code
};

const FormatTable& StringFormats();
const FormatTable& NumberFormats();
const FormatTable& DurationFormats();
const FormatTable& DateFormats();
const FormatTable& CurrencyFormats();
// The table listed for a property type; null for Boolean and the list types, which have none.
const FormatTable* FormatTableOf(int propType);

const UnitsTable& NumberUnits();
const UnitsTable& DurationUnits();

// 73 rows: row 0 is the default currency, rows 1 to 72 a name and its ISO code.
const std::vector<CurrencyRow>& Currencies();
// The ISO code of a row of Currencies; empty for row 0 and rows outside the table.
QString CurrencyCode(int row);

namespace units {
inline constexpr int None = 32;
inline constexpr int Date = 40;
inline constexpr int Currency = 111;
}  // namespace units

inline constexpr int kPropTypeCount = 8;

inline bool IsListType(int propType) {
  return propType == proptype::FixedList || propType == proptype::VariableList;
}

}  // namespace dvn::rowkeeper
