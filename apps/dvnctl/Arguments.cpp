/*
 * Sorts command words into options and positional arguments, and turns text into numbers. The
 * constructor sorts by the two lists it is given, and the queries then read the result. Misuse of
 * the command raises UsageError, an unreadable number InputError.
 */
#include "Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "InputError.h"
#include "Printable.h"

namespace dvn::dvnctl {
namespace {

bool contains(std::initializer_list<std::string_view> list, std::string_view word) {
  return std::ranges::find(list, word) != list.end();
}

template <typename Number>
std::optional<Number> parse(const std::string& text) {
  Number value{};
  const char* end = text.data() + text.size();
  // The whole text must be used up: "12x", "", " 12" and "+12" all fail, as does a number out of
  // range.
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

Arguments::Arguments(std::vector<std::string> words,
                     std::initializer_list<std::string_view> switches,
                     std::initializer_list<std::string_view> valued) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (contains(switches, words[i])) {
      m_options.emplace_back(words[i], "");
    } else if (contains(valued, words[i])) {
      if (i + 1 == words.size()) throw UsageError(words[i] + " needs a value");
      // The next word is taken as the value even if it is an option itself.
      m_options.emplace_back(words[i], words[i + 1]);
      ++i;
    } else {
      // An option in neither list ends up here too, so expectCount may be what rejects it.
      m_positional.push_back(words[i]);
    }
  }
}

bool Arguments::has(std::string_view option) const {
  return std::ranges::any_of(m_options, [&](const auto& o) { return o.first == option; });
}

std::optional<std::string> Arguments::value(std::string_view option) const {
  // The first one wins when an option is repeated.
  for (const auto& [name, value] : m_options)
    if (name == option) return value;
  return std::nullopt;
}

void Arguments::expectCount(std::size_t min, std::size_t max) const {
  if (m_positional.size() < min) throw UsageError("too few arguments");
  if (m_positional.size() > max) throw UsageError("too many arguments");
}

double parseNumber(const std::string& text, std::string_view what) {
  // A length as get prints it reads back: "2.5 in." is 2.5.
  constexpr std::string_view kInches = " in.";
  // A bare " in." is not shortened and fails as a number.
  const bool inches = text.size() > kInches.size() && text.ends_with(kInches);
  auto value = parse<double>(inches ? text.substr(0, text.size() - kInches.size()) : text);
  // from_chars also accepts "inf" and "nan", which are refused here.
  if (!value || !std::isfinite(*value))
    throw InputError(std::string(what) + " is not a number: " + Quoted(text));
  return *value;
}

int parseInteger(const std::string& text, std::string_view what) {
  auto value = parse<int>(text);
  if (!value) throw InputError(std::string(what) + " is not a whole number: " + Quoted(text));
  return *value;
}

}  // namespace dvn::dvnctl
