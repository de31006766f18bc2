/*
 * Maps error codes to D-Bus error names and back through one table, so a listed code survives the
 * trip over the bus. A name that isn't in the table is compared with the bus's own failures next,
 * and whatever is left becomes Failed.
 */
#include "host/bus/Errors.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace dvn::bus {
namespace {

using api::ErrorCode;

// Failed has to stay last, because ErrorName returns the final entry for a code that isn't listed.
constexpr std::array<std::pair<ErrorCode, const char*>, 9> kNames{{
    {ErrorCode::NotFound, "org.drawvane.Error.NotFound"},
    {ErrorCode::BadFormula, "org.drawvane.Error.BadFormula"},
    {ErrorCode::Guarded, "org.drawvane.Error.Guarded"},
    {ErrorCode::ReadOnly, "org.drawvane.Error.ReadOnly"},
    {ErrorCode::BadArgument, "org.drawvane.Error.BadArgument"},
    {ErrorCode::BadFile, "org.drawvane.Error.BadFile"},
    {ErrorCode::Io, "org.drawvane.Error.Io"},
    {ErrorCode::Disconnected, "org.drawvane.Error.Disconnected"},
    {ErrorCode::Failed, "org.drawvane.Error.Failed"},
}};

constexpr const char* kHostGone[] = {
    "org.freedesktop.DBus.Error.NoReply",       "org.freedesktop.DBus.Error.Timeout",
    "org.freedesktop.DBus.Error.TimedOut",      "org.freedesktop.DBus.Error.Disconnected",
    "org.freedesktop.DBus.Error.NoServer",      "org.freedesktop.DBus.Error.ServiceUnknown",
    "org.freedesktop.DBus.Error.UnknownObject",
};

bool Is(const char* name, const char* known) {
  return std::strcmp(name, known) == 0;
}

}  // namespace

const char* ErrorName(ErrorCode code) {
  for (const auto& [known, name] : kNames) {
    if (known == code) return name;
  }
  return kNames.back().second;
}

// Null arguments are read as empty strings. An empty name matches nothing in either list, so it
// ends as Failed with the text unchanged.
api::HostError ToHostError(const char* name, const char* message) {
  const std::string text = message ? message : "";
  const char* error = name ? name : "";
  for (const auto& [code, known] : kNames) {
    if (Is(error, known)) return api::HostError(code, text);
  }
  // NoReply with the text "x" becomes Disconnected with "The host has gone away: x".
  for (const char* gone : kHostGone) {
    if (Is(error, gone))
      return api::HostError(ErrorCode::Disconnected, "The host has gone away: " + text);
  }
  return api::HostError(ErrorCode::Failed, text);
}

}  // namespace dvn::bus
