#pragma once

#include <string>

#include "Commands.h"
#include "host/api/Handles.h"

namespace dvn::dvnctl {

// The path as the caller meant it: the host runs in a folder of its own.
std::string absolutePath(const std::string& path);

// The open document that `document` names: its number as `documents` lists it, its name (any
// letter case) or its file. On a file (--file) a file that is not open yet is opened. Throws
// InputError when there is none.
api::DocumentPtr findDocument(Context& c, const std::string& document);

}  // namespace dvn::dvnctl
