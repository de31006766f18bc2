#pragma once

#include <stdexcept>
#include <string>

namespace dvn::io {

// Why a document file could not be read or written. The message names the file, and for a
// refused file the line.
class FileError : public std::runtime_error {
 public:
  enum class Kind {
    Refused,  // damaged, truncated, foreign or from a newer version
    System,   // the operating system refused to read or write
  };
  FileError(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}
  Kind kind() const { return m_kind; }

 private:
  Kind m_kind;
};

}  // namespace dvn::io
