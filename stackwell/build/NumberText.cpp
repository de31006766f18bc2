/*
 * Spells numbers with std::to_chars, which ignores the locale, and works on the absolute value so
 * that the sign or blank can go in front last.
 */
#include "stackwell/build/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dvn::stackwell {
namespace {

template <typename Number>
QString Spell(Number x, int digits) {
  std::array<char, 48> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          std::fabs(x), std::chars_format::general, digits);
  QString text = QString::fromLatin1(buffer.data(), error == std::errc() ? end - buffer.data() : 0);
  // 0.25 is cut to ".25" here, while 1e-05 stays whole.
  if (text.startsWith("0.")) text.remove(0, 1);
  return (x < 0 ? "-" : " ") + text;
}

}  // namespace

QString NumberText(double x) {
  return Spell(x, 15);
}

QString SingleNumberText(float x) {
  return Spell(x, 7);
}

}  // namespace dvn::stackwell
