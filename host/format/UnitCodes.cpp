#include "UnitCodes.h"

#include "Text.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace dvn::format::detail {
namespace {

constexpr UnitFactor kDegreesPerRadian{180, std::numbers::pi};

constexpr std::array kCodes{
    UnitCode{32, Kind::None, {1}, ""},
    UnitCode{252, Kind::None, {1}, ""},
    UnitCode{40, Kind::Date, {1}, ""},
    UnitCode{111, Kind::Currency, {1}, ""},
    UnitCode{43, Kind::Duration, {1, 7}, "ew."},
    UnitCode{44, Kind::Duration, {1}, "ed."},
    UnitCode{45, Kind::Duration, {24}, "eh."},
    UnitCode{46, Kind::Duration, {24 * 60}, "em."},
    UnitCode{47, Kind::Duration, {24 * 60 * 60}, "es."},
    UnitCode{50, Kind::Length, {72}, "pt."},
    UnitCode{65, Kind::Length, {1}, "in."},
    UnitCode{66, Kind::Length, {1, 12}, "ft."},
    UnitCode{67, Kind::Length, {1}, ""},  // inches, split into feet and inches
    UnitCode{68, Kind::Length, {1, 63360}, "mi."},
    UnitCode{69, Kind::Length, {254, 100}, "cm."},
    UnitCode{70, Kind::Length, {254, 10}, "mm."},
    UnitCode{71, Kind::Length, {254, 10'000}, "m."},
    UnitCode{72, Kind::Length, {254, 10'000'000}, "km."},
    UnitCode{73, Kind::Length, {1}, "in."},
    UnitCode{74, Kind::Length, {1, 63360}, "mi."},
    UnitCode{81, Kind::Angle, kDegreesPerRadian, "deg."},
    UnitCode{82, Kind::Angle, kDegreesPerRadian, ""},  // degrees, split into minutes and seconds
    UnitCode{83, Kind::Angle, {1}, "rad."},
};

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
  auto it = std::ranges::find(kCodes, code, &UnitCode::code);
  if (it == kCodes.end()) return std::nullopt;
  return *it;
}

std::optional<int> codeOfUnitName(std::string_view name) {
  if (name.size() > 1 && name.back() == '.') name.remove_suffix(1);
  if (name == "\xC2\xB0") return 81;  // the degree sign
  auto it =
      std::ranges::find_if(kNames, [&](const UnitName& u) { return equalNoCase(u.name, name); });
  if (it == kNames.end()) return std::nullopt;
  return it->code;
}

}  // namespace dvn::format::detail
