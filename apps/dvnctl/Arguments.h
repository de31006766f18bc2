#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dvn::dvnctl {

// A command's words after its name: the options it knows ("--force", "--page N") taken out, the
// rest positional. Throws UsageError for an option without its value.
class Arguments {
 public:
  Arguments(std::vector<std::string> words, std::initializer_list<std::string_view> switches,
            std::initializer_list<std::string_view> valued);

  bool has(std::string_view option) const;
  std::optional<std::string> value(std::string_view option) const;
  const std::vector<std::string>& positional() const { return m_positional; }
  // Throws UsageError unless there are between min and max positional words.
  void expectCount(std::size_t min, std::size_t max) const;

 private:
  std::vector<std::string> m_positional;
  std::vector<std::pair<std::string, std::string>> m_options;
};

// A number of inches (bare or followed by " in.") or a count; throws InputError naming `what`
// when the text is no number.
double parseNumber(const std::string& text, std::string_view what);
int parseInteger(const std::string& text, std::string_view what);

}  // namespace dvn::dvnctl
