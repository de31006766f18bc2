#pragma once

#include <stdexcept>
#include <string>

namespace dvn::api {

// Why a host operation failed.
enum class ErrorCode {
  NotFound = 1,  // no such object, item, cell, row, section or file
  BadFormula =
      2,         // a formula that does not parse, calls an unknown function or names a missing cell
  Guarded = 3,   // a plain write to a guarded cell
  ReadOnly = 4,  // the document cannot be written
  BadArgument = 5,   // an argument out of range or of the wrong kind
  BadFile = 6,       // a damaged, truncated, foreign or too new file
  Io = 7,            // the operating system refused to read or write a file
  Disconnected = 8,  // the host has gone away
  Failed = 9,        // anything else
};

// The one exception type of every host operation.
class HostError : public std::runtime_error {
 public:
  HostError(ErrorCode code, const std::string& message)
      : std::runtime_error(message), m_code(code) {}
  ErrorCode code() const { return m_code; }

 private:
  ErrorCode m_code;
};

}  // namespace dvn::api
