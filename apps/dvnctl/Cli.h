#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "Commands.h"

namespace dvn::dvnctl {

// dvnctl's whole run: `[--file PATH] COMMAND ARGUMENTS...` or `new PATH [--stencil]`. With --file
// the document is loaded into an in-process engine and saved back when the command changed it;
// without, the command goes to the running host. Returns the exit code: 0 done, 2 what was given
// cannot be used, 1 the host could not do it (as --help says). Messages go to err. `extra` adds
// commands of the program's own.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
        std::span<const Command> extra = {});

}  // namespace dvn::dvnctl
