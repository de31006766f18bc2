// FormatResult: a value, a format and two units codes, in both syntaxes; never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/format/FormatResult.h"

namespace {

// Units codes of every class: none, lengths, angles, date, duration, currency, and one unknown.
constexpr int kCodes[] = {32, 33, 34, 35, 36, 40, 42, 43, 44, 45, 50, 63,  64, 65, 66,
                          67, 68, 69, 70, 71, 72, 73, 81, 83, 84, 85, 111, 0,  -1, 9999};
constexpr std::size_t kCodeCount = sizeof kCodes / sizeof kCodes[0];

}  // namespace

// Input: two bytes choosing the units, then the value, a line break and the format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int unitsIn = kCodes[data[0] % kCodeCount];
  const int unitsOut = kCodes[data[1] % kCodeCount];
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::size_t split = rest.find('\n');
  const std::string_view value = rest.substr(0, split);
  const std::string_view format =
      split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
  dvn::format::FormatResult(value, unitsIn, unitsOut, format);
  dvn::format::FormatResult(value, unitsIn, unitsOut, format, dvn::formula::Locale{';', ','});
  return 0;
}
