/*
 * Holds the table of built-in commands, finds a command by name and runs it. Commands supplied by
 * the caller are searched after the built-in ones. The flag in the chosen row comes back as
 * runCommand's result, which tells a --file run whether to save the document.
 */
#include "Commands.h"

#include <algorithm>
#include <array>

#include "CommandHandlers.h"
#include "InputError.h"
#include "Printable.h"

namespace dvn::dvnctl {
namespace {

namespace h = handlers;

// The row order is the order in the help text. The flag is false for save because that handler
// writes the file itself.
constexpr std::array kCommands{
    Command{"shapes", "", false, h::shapes},
    Command{"get", "SHAPE CELL", false, h::get},
    Command{"formula", "SHAPE CELL", false, h::formula},
    Command{"set", "SHAPE CELL FORMULA [--force]", true, h::set},
    Command{"resize", "SHAPE WIDTH HEIGHT", true, h::resize},
    Command{"rect", "X1 Y1 X2 Y2", true, h::rect},
    Command{"masters", "", false, h::masters},
    Command{"props", "MASTER", false, h::props},
    Command{"drop", "MASTER X Y [--from DOCUMENT]", true, h::drop},
    Command{"master", "SHAPE", false, h::master},
    Command{"format", "VALUE UNITS FORMAT", false, h::format},
    Command{"render", "OUT.svg [--page N]", false, h::render},
    Command{"open", "PATH", false, h::open},
    Command{"save", "[PATH]", false, h::save},
    Command{"close", "[--discard]", false, h::close},
    Command{"undo", "", true, h::undo},
    Command{"redo", "", true, h::redo},
    Command{"select", "SHAPE...", false, h::select},
    Command{"selection", "", false, h::selection},
    Command{"activate", "", false, h::activate},
    Command{"documents", "", false, h::documents},
};

}  // namespace

std::span<const Command> commands() {
  // The array has static storage, so the span, and pointers findCommand takes from it, stay valid
  // for the whole run.
  return kCommands;
}

const Command* findCommand(std::string_view name, std::span<const Command> extra) {
  for (std::span<const Command> table : {commands(), extra}) {
    // Names must match exactly, and the first match wins, so an extra command cannot replace a
    // built-in one of the same name.
    auto it = std::ranges::find(table, name, &Command::name);
    if (it != table.end()) return &*it;
  }
  return nullptr;
}

bool runCommand(api::Application& app, const std::vector<std::string>& words, std::ostream& out,
                std::span<const Command> extra, Target target) {
  if (words.empty()) throw UsageError("no command given");
  const Command* command = findCommand(words.front(), extra);
  if (!command) throw UsageError("unknown command " + Quoted(words.front()));
  Context context{app, out, target};
  command->run(context, std::vector<std::string>(words.begin() + 1, words.end()));
  // Reached only when the handler returned normally; a throwing handler gives the caller no result
  // to save on.
  return command->changesDocument;
}

}  // namespace dvn::dvnctl
