/*
 * Replaces a shape's name in a formula's text by copying the stretches between matching spans, and
 * shifts all spans to fit the new text. Text and spans are stored and erased together, so a cell
 * has both or neither.
 */
#include "host/formula/RenamedFormulas.h"

#include <algorithm>
#include <cstdint>

#include "host/formula/Ascii.h"
#include "host/formula/NameQuoting.h"

namespace dvn::formula {

void RenamedFormulas::forget(CellId cell) {
  m_spans.erase(cell);
  m_texts.erase(cell);
}

bool RenamedFormulas::rewrite(CellId cell, const std::string& text,
                              const std::vector<ShapeSpan>& spans, std::string_view oldName,
                              const std::string& replacement) {
  const auto names = [&](const ShapeSpan& span) {
    const std::string_view written = std::string_view(text).substr(span.position, span.length);
    return equalsIgnoreCase(unquotedShapeName(written), oldName);
  };
  if (std::none_of(spans.begin(), spans.end(), names)) return false;
  std::vector<ShapeSpan> moved = spans;
  std::string out;
  std::size_t copied = 0;
  std::int64_t shift = 0;  // how far the text after the last replacement moved
  for (ShapeSpan& span : moved) {
    // Computed now but stored last, because names() and the copying need the old position. With A
    // renamed to Long in "A!X+B!Y+A!Z", the spans at 0, 4, 8 move to 0, 7, 11.
    const auto position = static_cast<std::uint32_t>(span.position + shift);
    if (names(span)) {
      out.append(text, copied, span.position - copied);
      out += replacement;
      copied = span.position + span.length;
      shift += static_cast<std::int64_t>(replacement.size()) - span.length;
      span.length = static_cast<std::uint32_t>(replacement.size());
    }
    span.position = position;
  }
  out.append(text, copied);
  m_texts[cell] = std::move(out);
  m_spans[cell] = std::move(moved);
  return true;
}

}  // namespace dvn::formula
