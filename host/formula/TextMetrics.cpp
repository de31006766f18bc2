#include "host/formula/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace dvn::formula {

namespace {

// A 10 pt sans face: advance widths in thousandths of the font size, by character class.
constexpr double kFontSize = 10.0 / 72;  // inches
constexpr double kLineHeight = 1.2 * kFontSize;

int advance(unsigned char c) {
  if (c == ' ' || c == 'i' || c == 'j' || c == 'l' || c == 'I' || c == '.' || c == ',' ||
      c == ':' || c == ';' || c == '\'' || c == '!' || c == '|')
    return 280;
  if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 850;
  if (c == 'f' || c == 't' || c == 'r' || c == '(' || c == ')' || c == '-') return 350;
  if (c >= 'A' && c <= 'Z') return 670;
  if (c >= '0' && c <= '9') return 556;
  if (c >= 0x80) return 600;  // every character of another script counts once, by its lead byte
  return 520;
}

// Width of text in thousandths of the font size; UTF-8 continuation bytes take no room.
long long advanceOf(std::string_view text) {
  long long sum = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) sum += advance(c);
  }
  return sum;
}

double inches(long long advance) {
  return static_cast<double>(advance) / 1000 * kFontSize;
}

// Lines of one paragraph wrapped at blanks; a word wider than the line stands alone on one.
long long wrappedLines(std::string_view paragraph, long long limit) {
  long long lines = 1;
  long long used = 0;
  const long long space = advance(' ');
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    const long long word = advanceOf(paragraph.substr(start, end - start));
    if (used > 0 && used + space + word > limit) {
      ++lines;
      used = word;
    } else {
      used += (used > 0 ? space : 0) + word;
    }
    start = end + 1;
  }
  return lines;
}

}  // namespace

double textWidth(std::string_view text) {
  long long widest = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    widest = std::max(widest, advanceOf(text.substr(start, end - start)));
    start = end + 1;
  }
  return inches(widest);
}

double textHeight(std::string_view text, double width) {
  if (text.empty()) return 0;
  const double scaled = width / kFontSize * 1000;
  const long long limit = !(scaled > 0)   ? 0
                          : scaled > 1e15 ? 1'000'000'000'000'000
                                          : std::llround(scaled);
  long long lines = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines += wrappedLines(text.substr(start, end - start), limit);
    start = end + 1;
  }
  return static_cast<double>(lines) * kLineHeight;
}

}  // namespace dvn::formula
