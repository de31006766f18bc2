#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The units codes of the automation model (see units:: in Constants.h), in one table for the
// formulas and the formats.
namespace dvn::api {

// The class of a quantity; each class holds its numbers in its internal unit.
enum class UnitClass : std::uint8_t {
  None,
  Length,    // inches
  Angle,     // radians
  Duration,  // days
  Date,      // days since 30 December 1899
  Currency,  // amount
};

namespace units {

struct CodeEntry {
  int code;
  UnitClass unitClass;
  // internal = value / per * times: each factor exact where the unit's definition is, so that
  // 25.4 mm is 1 in.
  double times;
  double per;
  std::string_view name;     // written after a number in a formula ("mm"); empty for none
  std::string_view display;  // written after a number formatted with "u" ("mm."); empty for none
  bool compound = false;     // shown in parts: feet and inches, degrees, minutes and seconds
};

// Every code; null for a code the host does not know. Number (32) and Default (252) are known,
// of class None.
std::span<const CodeEntry> AllCodes();
const CodeEntry* FindCode(int code);

}  // namespace units
}  // namespace dvn::api
