#pragma once

#include <string>

#include "host/io/DocumentData.h"
#include "host/io/DocumentVisitor.h"
#include "host/io/SourceMap.h"

namespace dvn::io {

// Reads a .dvg or .dvs file into a visitor. Throws FileError: Refused for a damaged, truncated
// or foreign file or one from a newer version (the message names the file and the line),
// System when the file cannot be read.
void readDocument(const std::string& path, DocumentVisitor& visitor);
// The same from text in memory; `fileName` is used in messages.
void parseDocument(std::string text, const std::string& fileName, DocumentVisitor& visitor);

struct ReadDocument {
  DocumentData document;
  SourceMap source;  // for messages about elements found wrong after reading
};

// Reads a file, or text, into DocumentData.
ReadDocument readDocumentData(const std::string& path);
ReadDocument parseDocumentData(std::string text, const std::string& fileName);

}  // namespace dvn::io
