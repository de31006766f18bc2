#pragma once

#include <string>
#include <string_view>

namespace dvn::dvnctl {

// Document text as it can go to a terminal: control characters (C0, DEL and C1) written as
// escapes ("\n", "\t", "\x1b", "\u009b"), a backslash as "\\", bytes that are not UTF-8 as the
// replacement character; everything else as it is.
std::string Printable(std::string_view text);

// Whether the text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// The text in double quotes, as a message quotes what the user typed.
std::string Quoted(std::string_view text);

}  // namespace dvn::dvnctl
