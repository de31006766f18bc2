/*
 * Rewrites formula text from one pair of separators to another in a single pass. Each step looks
 * at the character at hand, copies a whole quoted run, name or number, or else one character, and
 * returns where the next step starts. With ';' and ',' as the user's separators, "MAX(1,5;2)"
 * becomes "MAX(1.5,2)", and toUser turns it back.
 */
#include "host/formula/Locale.h"

#include "host/formula/Ascii.h"

namespace dvn::formula {

namespace {

struct Separators {
  char list;
  char decimal;
};

// Copies a quoted run ("text" or 'name', the quote doubled inside) from `i`; an unclosed one
// runs to the end.
std::size_t copyQuoted(std::string_view text, std::size_t i, std::string& out) {
  const char quote = text[i];
  std::size_t j = i + 1;
  while (j < text.size()) {
    if (text[j] == quote) {
      // A doubled quote does not close the run, so separators after it are still left alone.
      if (j + 1 < text.size() && text[j + 1] == quote) {
        j += 2;
        continue;
      }
      ++j;
      break;
    }
    ++j;
  }
  out.append(text.substr(i, j - i));
  return j;
}

class Converter {
 public:
  Converter(std::string_view text, Separators from, Separators to)
      : m_text(text), m_from(from), m_to(to) {
    // A decimal symbol equal to the list separator cannot be told apart: only '.' counts then.
    m_fromDecimal = from.decimal == from.list ? '.' : from.decimal;
  }

  std::string run() {
    m_out.reserve(m_text.size());
    std::size_t i = 0;
    while (i < m_text.size()) i = step(i);
    // The result is moved out, so a converter serves for one run.
    return std::move(m_out);
  }

 private:
  bool isDecimal(char c) const { return c == '.' || c == m_fromDecimal; }
  bool digitAt(std::size_t i) const { return i < m_text.size() && isDigit(m_text[i]); }

  std::size_t step(std::size_t i) {
    const char c = m_text[i];
    if (c == '"' || c == '\'') return copyQuoted(m_text, i, m_out);
    // Names are taken before numbers, so digits inside a name are not read as a number.
    if (isNameStart(c)) return copyName(i);
    // The digit after it tells a decimal symbol from a list separator or other punctuation.
    if (isDigit(c) || (isDecimal(c) && digitAt(i + 1))) return copyNumber(i);
    m_out.push_back(c == m_from.list ? m_to.list : c);
    return i + 1;
  }

  std::size_t copyName(std::size_t i) {
    std::size_t j = i;
    while (j < m_text.size() && isNamePart(m_text[j])) ++j;
    m_out.append(m_text.substr(i, j - i));
    return j;
  }

  std::size_t copyNumber(std::size_t i) {
    std::size_t j = i;
    while (digitAt(j)) m_out.push_back(m_text[j++]);
    // Without a digit behind it, a decimal symbol other than '.' is left for the next step, which
    // may treat it as a list separator.
    if (j < m_text.size() && isDecimal(m_text[j]) && digitAt(j + 1)) {
      m_out.push_back(m_to.decimal);
      ++j;
      while (digitAt(j)) m_out.push_back(m_text[j++]);
    } else if (j < m_text.size() && m_text[j] == '.') {
      m_out.push_back('.');  // "1." reads the same in every syntax
      ++j;
    }
    // An exponent is not part of this run: the "e5" of "1e5" is copied unchanged by the next step
    // as a name.
    return j;
  }

  std::string_view m_text;
  Separators m_from;
  Separators m_to;
  char m_fromDecimal;
  std::string m_out;
};

constexpr Separators kUniversal{',', '.'};

}  // namespace

std::string toUniversal(std::string_view userText, const Locale& locale) {
  return Converter(userText, {locale.listSeparator, locale.decimalSymbol}, kUniversal).run();
}

std::string toUser(std::string_view universalText, const Locale& locale) {
  return Converter(universalText, kUniversal, {locale.listSeparator, locale.decimalSymbol}).run();
}

}  // namespace dvn::formula
