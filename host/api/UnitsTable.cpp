/*
 * Holds the units codes in one constant table and looks them up by number. Callers take an entry's
 * factors to convert to or from the internal unit of its class, and its suffixes to write the
 * number out.
 */
#include "host/api/UnitsTable.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "host/api/Constants.h"

namespace dvn::api::units {
namespace {

constexpr double kPi = std::numbers::pi;

// The fields are code, class, times, per, name and display, in that order. Minutes have times 1
// and per 1440, so 90 min is 90 / 1440 * 1 = 0.0625 days; miles have times 63360 and per 1, so 2
// mi is 126720 in.
constexpr std::array kCodes{
    CodeEntry{Number, UnitClass::None, 1, 1, "", ""},
    CodeEntry{Default, UnitClass::None, 1, 1, "", ""},
    CodeEntry{Date, UnitClass::Date, 1, 1, "", ""},
    CodeEntry{Currency, UnitClass::Currency, 1, 1, "", ""},
    CodeEntry{Weeks, UnitClass::Duration, 7, 1, "ew", "ew."},
    CodeEntry{Days, UnitClass::Duration, 1, 1, "ed", "ed."},
    CodeEntry{Hours, UnitClass::Duration, 1, 24, "eh", "eh."},
    CodeEntry{Minutes, UnitClass::Duration, 1, 1440, "em", "em."},
    CodeEntry{Seconds, UnitClass::Duration, 1, 86400, "es", "es."},
    CodeEntry{Points, UnitClass::Length, 1, 72, "pt", "pt."},
    CodeEntry{Inches, UnitClass::Length, 1, 1, "in", "in."},
    CodeEntry{Feet, UnitClass::Length, 12, 1, "ft", "ft."},
    // A length in inches, shown as feet and inches.
    CodeEntry{FeetAndInches, UnitClass::Length, 1, 1, "in", "", true},
    CodeEntry{Miles, UnitClass::Length, 63360, 1, "mi", "mi."},
    CodeEntry{Centimetres, UnitClass::Length, 1, 2.54, "cm", "cm."},
    CodeEntry{Millimetres, UnitClass::Length, 1, 25.4, "mm", "mm."},
    CodeEntry{Metres, UnitClass::Length, 1, 0.0254, "m", "m."},
    CodeEntry{Kilometres, UnitClass::Length, 1, 0.0000254, "km", "km."},
    CodeEntry{InchesFractional, UnitClass::Length, 1, 1, "in", "in."},
    CodeEntry{MilesFractional, UnitClass::Length, 63360, 1, "mi", "mi."},
    CodeEntry{Degrees, UnitClass::Angle, kPi, 180, "deg", "deg."},
    // An angle in degrees, shown as degrees, minutes and seconds.
    CodeEntry{DegMinSec, UnitClass::Angle, kPi, 180, "deg", "", true},
    CodeEntry{Radians, UnitClass::Angle, 1, 1, "rad", "rad."},
};

}  // namespace

std::span<const CodeEntry> AllCodes() {
  return kCodes;
}

const CodeEntry* FindCode(int code) {
  // A linear search where the first match wins, so a code must stay unique in the table. The
  // pointer refers to static storage: it stays valid and is not the caller's to free.
  const auto* it = std::ranges::find(kCodes, code, &CodeEntry::code);
  return it == kCodes.end() ? nullptr : &*it;
}

}  // namespace dvn::api::units
