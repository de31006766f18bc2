#include "host/formula/Units.h"

#include <array>
#include <charconv>
#include <numbers>

#include "host/formula/Ascii.h"

namespace dvn::formula {

namespace {

constexpr double kPi = std::numbers::pi;

// A factor as a product and a divisor, each exact where the unit's definition is.
constexpr UnitName ratio(Unit unit, double times, double per = 1) {
  return {unit, times / per, times, per};
}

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

struct UnitsCode {
  int code;
  UnitName unit;
  std::string_view suffix;
};

constexpr std::array<UnitsCode, 23> kUnitsCodes{{
    {32, ratio(Unit::None, 1), ""},
    {40, ratio(Unit::Date, 1), ""},
    {43, ratio(Unit::Duration, 7), "ew"},
    {44, ratio(Unit::Duration, 1), "ed"},
    {45, ratio(Unit::Duration, 1, 24), "eh"},
    {46, ratio(Unit::Duration, 1, 1440), "em"},
    {47, ratio(Unit::Duration, 1, 86400), "es"},
    {50, ratio(Unit::Length, 1, 72), "pt"},
    {65, ratio(Unit::Length, 1), "in"},
    {66, ratio(Unit::Length, 12), "ft"},
    {67, ratio(Unit::Length, 12), "ft"},
    {68, ratio(Unit::Length, 63360), "mi"},
    {69, ratio(Unit::Length, 1, 2.54), "cm"},
    {70, ratio(Unit::Length, 1, 25.4), "mm"},
    {71, ratio(Unit::Length, 1, 0.0254), "m"},
    {72, ratio(Unit::Length, 1, 0.0000254), "km"},
    {73, ratio(Unit::Length, 1), "in"},
    {74, ratio(Unit::Length, 63360), "mi"},
    {81, ratio(Unit::Angle, kPi, 180), "deg"},
    {82, ratio(Unit::Angle, kPi, 180), "deg"},
    {83, ratio(Unit::Angle, 1), "rad"},
    {111, ratio(Unit::Currency, 1), ""},
    {252, ratio(Unit::None, 1), ""},
}};

const UnitsCode* findCode(int unitsCode) {
  for (const UnitsCode& entry : kUnitsCodes) {
    if (entry.code == unitsCode) return &entry;
  }
  return nullptr;
}

bool takesAnyClass(int unitsCode) {
  return unitsCode == 32 || unitsCode == 252;
}

}  // namespace

std::optional<UnitName> findUnit(std::string_view name) {
  for (const auto& [text, unit] : kUnitNames) {
    if (equalsIgnoreCase(text, name)) return unit;
  }
  return std::nullopt;
}

Unit unitClassOf(int unitsCode) {
  const UnitsCode* entry = findCode(unitsCode);
  return entry ? entry->unit.unit : Unit::None;
}

std::optional<double> fromInternal(double internal, Unit unit, int unitsCode) {
  if (takesAnyClass(unitsCode)) return internal;
  const UnitsCode* entry = findCode(unitsCode);
  if (!entry) return std::nullopt;
  // A plain number counts as a number in the code's own class.
  if (unit != Unit::None && unit != entry->unit.unit) return std::nullopt;
  return internal / entry->unit.times * entry->unit.per;
}

double toInternal(double value, int unitsCode) {
  const UnitsCode* entry = findCode(unitsCode);
  return entry ? entry->unit.internal(value) : value;
}

std::string_view unitSuffix(int unitsCode) {
  const UnitsCode* entry = findCode(unitsCode);
  return entry ? entry->suffix : std::string_view{};
}

std::string shortestNumberText(double value) {
  std::array<char, 32> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  (void)error;  // 32 characters hold every double
  return std::string(buffer.data(), end);
}

}  // namespace dvn::formula
