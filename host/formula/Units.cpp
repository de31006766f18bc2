/*
 * Looks up units by written name or by numeric code and converts numbers to and from the internal
 * measures: inches, radians and days. Written names come from the table here, codes from the API's
 * table. Unknown codes are handled per function: some fall back to a neutral result, while
 * fromInternal reports failure.
 */
#include "host/formula/Units.h"

#include <array>
#include <charconv>
#include <numbers>

#include "host/api/Constants.h"
#include "host/api/UnitsTable.h"
#include "host/formula/Ascii.h"

namespace dvn::formula {

namespace {

constexpr double kPi = std::numbers::pi;

// A factor as a product and a divisor, each exact where the unit's definition is.
constexpr UnitName ratio(Unit unit, double times, double per = 1) {
  // Keeps both parts beside the rounded quotient: 1 / 25.4 has no exact double, but 1 and 25.4 are
  // the inputs as defined.
  return {unit, times / per, times, per};
}

// Each factor leads to the internal measure, so 3 ft is 3 * 12 = 36 inches and 12 eh is 12 / 24 =
// 0.5 days.
constexpr std::array<std::pair<std::string_view, UnitName>, 24> kUnitNames{{
    {"in", ratio(Unit::Length, 1)},
    {"in.", ratio(Unit::Length, 1)},
    {"\"", ratio(Unit::Length, 1)},
    {"ft", ratio(Unit::Length, 12)},
    {"ft.", ratio(Unit::Length, 12)},
    {"yd", ratio(Unit::Length, 36)},
    {"mi", ratio(Unit::Length, 63360)},
    {"mm", ratio(Unit::Length, 1, 25.4)},
    {"cm", ratio(Unit::Length, 1, 2.54)},
    {"m", ratio(Unit::Length, 1, 0.0254)},
    {"km", ratio(Unit::Length, 1, 0.0000254)},
    {"pt", ratio(Unit::Length, 1, 72)},
    {"deg", ratio(Unit::Angle, kPi, 180)},
    {"rad", ratio(Unit::Angle, 1)},
    {"ew", ratio(Unit::Duration, 7)},
    {"ed", ratio(Unit::Duration, 1)},
    {"eh", ratio(Unit::Duration, 1, 24)},
    {"em", ratio(Unit::Duration, 1, 1440)},
    {"es", ratio(Unit::Duration, 1, 86400)},
    {"ew.", ratio(Unit::Duration, 7)},
    {"ed.", ratio(Unit::Duration, 1)},
    {"eh.", ratio(Unit::Duration, 1, 24)},
    {"em.", ratio(Unit::Duration, 1, 1440)},
    {"es.", ratio(Unit::Duration, 1, 86400)},
}};

UnitName unitOf(const api::units::CodeEntry& entry) {
  return ratio(entry.unitClass, entry.times, entry.per);
}

bool takesAnyClass(int unitsCode) {
  return unitsCode == api::units::Number || unitsCode == api::units::Default;
}

}  // namespace

std::optional<UnitName> findUnit(std::string_view name) {
  for (const auto& [text, unit] : kUnitNames) {
    if (equalsIgnoreCase(text, name)) return unit;
  }
  return std::nullopt;
}

Unit unitClassOf(int unitsCode) {
  const api::units::CodeEntry* entry = api::units::FindCode(unitsCode);
  return entry ? entry->unitClass : Unit::None;
}

std::optional<double> fromInternal(double internal, Unit unit, int unitsCode) {
  // These codes ask for the internal number as it is, whatever its class.
  if (takesAnyClass(unitsCode)) return internal;
  const api::units::CodeEntry* entry = api::units::FindCode(unitsCode);
  if (!entry) return std::nullopt;
  // A plain number counts as a number in the code's own class.
  if (unit != Unit::None && unit != entry->unitClass) return std::nullopt;
  // Dividing by `times` and multiplying by `per` avoids the rounded quotient: with 1 and 25.4, one
  // inch gives exactly 25.4.
  return internal / entry->times * entry->per;
}

double toInternal(double value, int unitsCode) {
  const api::units::CodeEntry* entry = api::units::FindCode(unitsCode);
  // An unknown code leaves the value unchanged.
  return entry ? unitOf(*entry).internal(value) : value;
}

std::string_view unitSuffix(int unitsCode) {
  const api::units::CodeEntry* entry = api::units::FindCode(unitsCode);
  return entry ? entry->name : std::string_view{};
}

std::string shortestNumberText(double value) {
  std::array<char, 32> buffer{};
  // Gives the shortest digits that read back as the same double, independent of locale. Scientific
  // form is chosen when shorter, so 100000 becomes "1e+05". No terminator is written, hence the
  // string is built up to `end`.
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  (void)error;  // 32 characters hold every double
  return std::string(buffer.data(), end);
}

}  // namespace dvn::formula
