#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/Handles.h"

namespace dvn::dvnctl {

// Where a command runs: on a file loaded into an in-process engine, or on the running host.
enum class Target { File, Host };

struct Context {
  api::Application& app;
  std::ostream& out;
  Target target;
};

// A command that works on any application: the in-process engine or the running host.
struct Command {
  std::string_view name;
  std::string_view usage;  // its arguments, e.g. "SHAPE CELL"
  bool changesDocument;    // with --file the document is saved after it
  void (*run)(Context& context, const std::vector<std::string>& arguments);
};

std::span<const Command> commands();
// The built-in command or one of `extra` with that name; null for an unknown name.
const Command* findCommand(std::string_view name, std::span<const Command> extra = {});

// Runs words[0] with the rest as its arguments. Returns whether the command changes the
// document. Throws UsageError, InputError and api::HostError.
bool runCommand(api::Application& app, const std::vector<std::string>& words, std::ostream& out,
                std::span<const Command> extra = {}, Target target = Target::File);

}  // namespace dvn::dvnctl
