#pragma once

#include <string>
#include <string_view>

namespace dvn::io {

// Replaces the file at `path` by `content`: a temporary file in the same folder is written,
// flushed to disk and renamed over the old one, so a failure or a crash leaves either the old
// file or the new one, never a part. A new file gets the permissions of the old one. Throws
// FileError (System) naming the file and the reason.
void replaceFile(const std::string& path, std::string_view content);

}  // namespace dvn::io
