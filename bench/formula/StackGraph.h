#pragma once

#include <string>
#include <vector>

namespace dvn::bench {

// One formula of a stack, written into shape!cell.
struct StackWrite {
  std::string shape;
  std::string cell;
  std::string formula;
};

// A horizontal variable-count stack of n shapes (1 in. by 0.5 in., spacing 0.2 in., scattering
// 0.1 in.) with every formula the stack build writes: the group Sheet.1 (custom properties,
// user cell, action, scratch row 1), the base shape Sheet.2, the cover rectangle Sheet.3, the
// anchor square Sheet.4, the label box Sheet.5 and the copies Sheet.6 onwards, each copy
// carrying the base shape's scratch row. "Prop.X.Value" names the row's value cell "Prop.X".
std::vector<StackWrite> variableHorizontalStack(int n);

inline constexpr double kStackPitch = 1.2;  // shape width plus spacing
inline const char* const kStackGroup = "Sheet.1";

// The two group widths a change alternates between: about half the copies shown, then all.
inline double narrowWidth(int n) {
  return (n / 2 + 0.5) * kStackPitch;
}
inline double wideWidth(int n) {
  return (n + 0.25) * kStackPitch;
}

}  // namespace dvn::bench
