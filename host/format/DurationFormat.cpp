/*
 * Writes a duration by splitting it over the bracketed fields of a format. parse cuts the format
 * into literal and field pieces; formatDuration works in seconds, fills the fields from the
 * largest unit down and joins the pieces as written. Field texts are stored back into literal, so
 * the final pass treats both kinds alike.
 */
#include "DurationFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "NumberText.h"

namespace dvn::format::detail {
namespace {

struct Piece {
  std::string literal;
  double seconds = 0;  // the field's unit; 0 for literal text
  std::size_t width = 0;
};

double secondsOfField(char letter) {
  switch (letter) {
    case 'w':
      return 7 * 86400;
    case 'd':
      return 86400;
    case 'h':
      return 3600;
    case 'm':
      return 60;
    case 's':
      return 1;
    default:
      return 0;
  }
}

// "[hh]": the letter repeated inside brackets.
std::optional<Piece> takeField(std::string_view inside) {
  // The empty test must come first, since front() on an empty view is undefined. Mixed letters
  // such as [hm] are refused.
  if (inside.empty() || inside.find_first_not_of(inside.front()) != std::string_view::npos)
    return std::nullopt;
  const double seconds = secondsOfField(inside.front());
  if (seconds == 0) return std::nullopt;
  return Piece{"", seconds, inside.size()};
}

std::optional<std::vector<Piece>> parse(std::string_view format) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    const char close = c == '[' ? ']' : c;
    if (c == '[' || c == '"' || c == '\'') {
      const auto end = format.find(close, i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      const std::string_view inside = format.substr(i + 1, end - i - 1);
      if (c == '[') {
        auto piece = takeField(inside);
        if (!piece) return std::nullopt;
        pieces.push_back(*piece);
      } else {
        pieces.push_back({std::string(inside)});
      }
      i = end + 1;
    } else {
      pieces.push_back({std::string(1, c)});
      ++i;
    }
  }
  return pieces;
}

std::string padded(double count, std::size_t width) {
  std::string text = shortestText(count, '.');
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

std::optional<std::string> formatDuration(std::string_view format, double days) {
  auto pieces = parse(format);
  if (!pieces || !std::isfinite(days)) return std::nullopt;
  std::vector<Piece*> fields;
  for (Piece& p : *pieces)
    if (p.seconds > 0) fields.push_back(&p);
  if (fields.empty()) return std::nullopt;
  // Sorting pointers leaves the pieces in written order, so [m] [h] still gives hours the first
  // share. The vector must not grow while these pointers are in use.
  std::ranges::sort(fields, std::greater{}, &Piece::seconds);

  double rest = std::fabs(days) * 86400;
  bool nonzero = false;
  if (fields.size() == 1) {
    // For a lone field the width is not applied: 0.0625 days are 5400 seconds, shown by [h] as
    // 1.5.
    const NumberSection twoDecimals{.maxDecimals = 2};
    const RenderedNumber r = renderMagnitude(twoDecimals, rest / fields.front()->seconds, '.');
    fields.front()->literal = r.text;
    nonzero = r.rounded != 0;
  } else {
    // Rounding to the smallest unit before the split lets a carry reach the larger fields: with
    // [h]:[mm], 3599 seconds round to 3600 and give 1:00.
    rest = std::round(rest / fields.back()->seconds) * fields.back()->seconds;
    nonzero = rest != 0;
    for (Piece* f : fields) {
      // The small addend keeps a quotient that division left just below a whole number from losing
      // one.
      const double count = std::floor(rest / f->seconds + 1e-9);
      rest = std::max(rest - count * f->seconds, 0.0);
      f->literal = padded(count, f->width);
    }
  }
  // A value that rounds to zero gets no minus sign.
  std::string text = days < 0 && nonzero ? "-" : "";
  for (const Piece& p : *pieces) text += p.literal;
  return text;
}

}  // namespace dvn::format::detail
