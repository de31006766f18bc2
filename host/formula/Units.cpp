#include "host/formula/Units.h"

#include <array>
#include <charconv>
#include <numbers>

#include "host/formula/Ascii.h"

namespace dvn::formula {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr std::array<std::pair<std::string_view, UnitName>, 22> kUnitNames{{
    {"in", {Unit::Length, 1}},
    {"in.", {Unit::Length, 1}},
    {"\"", {Unit::Length, 1}},
    {"ft", {Unit::Length, 12}},
    {"ft.", {Unit::Length, 12}},
    {"yd", {Unit::Length, 36}},
    {"mi", {Unit::Length, 63360}},
    {"mm", {Unit::Length, 1 / 25.4}},
    {"cm", {Unit::Length, 1 / 2.54}},
    {"m", {Unit::Length, 1 / 0.0254}},
    {"km", {Unit::Length, 1 / 0.0000254}},
    {"pt", {Unit::Length, 1.0 / 72}},
    {"deg", {Unit::Angle, kPi / 180}},
    {"rad", {Unit::Angle, 1}},
    {"ew", {Unit::Duration, 7}},
    {"ed", {Unit::Duration, 1}},
    {"eh", {Unit::Duration, 1.0 / 24}},
    {"em", {Unit::Duration, 1.0 / 1440}},
    {"es", {Unit::Duration, 1.0 / 86400}},
    {"eh.", {Unit::Duration, 1.0 / 24}},
    {"em.", {Unit::Duration, 1.0 / 1440}},
    {"es.", {Unit::Duration, 1.0 / 86400}},
}};

struct UnitsCode {
  int code;
  Unit unit;
  double toInternal;
  std::string_view suffix;
};

constexpr std::array<UnitsCode, 23> kUnitsCodes{{
    {32, Unit::None, 1, ""},
    {40, Unit::Date, 1, ""},
    {43, Unit::Duration, 7, "ew"},
    {44, Unit::Duration, 1, "ed"},
    {45, Unit::Duration, 1.0 / 24, "eh"},
    {46, Unit::Duration, 1.0 / 1440, "em"},
    {47, Unit::Duration, 1.0 / 86400, "es"},
    {50, Unit::Length, 1.0 / 72, "pt"},
    {65, Unit::Length, 1, "in"},
    {66, Unit::Length, 12, "ft"},
    {67, Unit::Length, 12, "ft"},
    {68, Unit::Length, 63360, "mi"},
    {69, Unit::Length, 1 / 2.54, "cm"},
    {70, Unit::Length, 1 / 25.4, "mm"},
    {71, Unit::Length, 1 / 0.0254, "m"},
    {72, Unit::Length, 1 / 0.0000254, "km"},
    {73, Unit::Length, 1, "in"},
    {74, Unit::Length, 63360, "mi"},
    {81, Unit::Angle, kPi / 180, "deg"},
    {82, Unit::Angle, kPi / 180, "deg"},
    {83, Unit::Angle, 1, "rad"},
    {111, Unit::Currency, 1, ""},
    {252, Unit::None, 1, ""},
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
  return entry ? entry->unit : Unit::None;
}

std::optional<double> fromInternal(double internal, Unit unit, int unitsCode) {
  if (takesAnyClass(unitsCode)) return internal;
  const UnitsCode* entry = findCode(unitsCode);
  if (!entry) return std::nullopt;
  // A plain number counts as a number in the code's own class.
  if (unit != Unit::None && unit != entry->unit) return std::nullopt;
  return internal / entry->toInternal;
}

double toInternal(double value, int unitsCode) {
  const UnitsCode* entry = findCode(unitsCode);
  return entry ? value * entry->toInternal : value;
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
