/*
 * Looks up units codes by number and by written name. findUnitCode wraps an entry of the host's
 * units table in a UnitCode, while codeOfUnitName searches the local list of names.
 */
#include "UnitCodes.h"

#include "Text.h"

#include <algorithm>
#include <array>

namespace dvn::format::detail {
namespace {

struct UnitName {
  std::string_view name;
  int code;
};

constexpr std::array kNames{
    UnitName{"in", 65},  UnitName{"\"", 65}, UnitName{"inch", 65}, UnitName{"ft", 66},
    UnitName{"'", 66},   UnitName{"mi", 68}, UnitName{"cm", 69},   UnitName{"mm", 70},
    UnitName{"m", 71},   UnitName{"km", 72}, UnitName{"pt", 50},   UnitName{"deg", 81},
    UnitName{"rad", 83}, UnitName{"ew", 43}, UnitName{"ed", 44},   UnitName{"eh", 45},
    UnitName{"em", 46},  UnitName{"es", 47},
};

}  // namespace

std::optional<UnitCode> findUnitCode(int code) {
  const api::units::CodeEntry* entry = api::units::FindCode(code);
  if (!entry) return std::nullopt;
  // per and times stay a ratio instead of being divided here, which would add a rounding step.
  return UnitCode{code, entry->unitClass, {entry->per, entry->times}, entry->display};
}

std::optional<int> codeOfUnitName(std::string_view name) {
  // The name in. is looked up as in, while a lone point is kept and matches no name.
  if (name.size() > 1 && name.back() == '.') name.remove_suffix(1);
  if (name == "\xC2\xB0") return 81;  // the degree sign
  auto it =
      std::ranges::find_if(kNames, [&](const UnitName& u) { return equalNoCase(u.name, name); });
  if (it == kNames.end()) return std::nullopt;
  return it->code;
}

}  // namespace dvn::format::detail
