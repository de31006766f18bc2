#pragma once

#include <string>

#include "host/io/DocumentData.h"

namespace dvn::io {

// The file text of a document.
std::string documentXml(const DocumentData& document);

// Writes the document to `path` atomically: the old file stays as it was unless the new one was
// written completely. Throws FileError (System) saying why it could not be saved.
void writeDocument(const DocumentData& document, const std::string& path);

}  // namespace dvn::io
