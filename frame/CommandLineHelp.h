#pragma once

#include <optional>
#include <string_view>

namespace dvn::frame {

// What a wizard's --help tells: its name, what it does and the options of its own.
struct ProgramUsage {
  std::string_view name;
  std::string_view summary;
  std::string_view options;  // lines "  --option VALUE  what it does", each ending in a newline
};

// Answers --help and --version on stdout, before any window is needed: the exit code when one of
// them is the first argument, nothing otherwise.
std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv,
                                       const ProgramUsage& usage);

}  // namespace dvn::frame
