#pragma once

#include <string>

#include "host/io/DocumentData.h"
#include "host/io/SourceMap.h"

namespace dvn::io {

struct ReadDocument {
  DocumentData document;
  SourceMap source;  // for messages about elements found wrong after reading
};

// Reads a .dvg or .dvs file. Throws FileError: Refused for a damaged, truncated or foreign file
// or one from a newer version (the message names the file and the line), System when the file
// cannot be read.
ReadDocument readDocument(const std::string& path);

// The same from text in memory; `fileName` is used in messages.
ReadDocument parseDocument(std::string text, const std::string& fileName);

}  // namespace dvn::io
