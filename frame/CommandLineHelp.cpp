/*
 * Answers --help and --version from the first argument alone; either one further along is ignored.
 * The usage text sets the program's own option lines between the shared ones.
 */
#include "frame/CommandLineHelp.h"

#include <iostream>

namespace dvn::frame {

std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv,
                                       const ProgramUsage& usage) {
  // The first entry of argv is the program itself, so fewer than two means no arguments.
  if (argc < 2) return std::nullopt;
  const std::string_view first = argv[1];
  if (first == "--version") {
    std::cout << usage.name << ' ' << DVN_VERSION << '\n';
    return 0;
  }
  if (first != "--help") return std::nullopt;
  std::cout << "usage: " << usage.name << " [OPTIONS] [/drawvane=HANDLE /doc=N /page=N ...]\n"
            << usage.summary << '\n'
            << "options:\n"
            << "  --ui-script FILE  play the page steps of FILE instead of waiting for a person\n"
            << usage.options << "  --help            show this and end\n"
            << "  --version         show the version and end\n"
            << "Drawvane starts it from its Tools menu with the switches of its drawing.\n";
  return 0;
}

}  // namespace dvn::frame
