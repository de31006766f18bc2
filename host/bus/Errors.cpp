#include "host/bus/Errors.h"

#include <QDBusError>
#include <array>
#include <utility>

namespace dvn::bus {
namespace {

using api::ErrorCode;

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

bool HostIsGone(QDBusError::ErrorType type) {
  switch (type) {
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString ErrorName(ErrorCode code) {
  for (const auto& [known, name] : kNames) {
    if (known == code) return QString::fromLatin1(name);
  }
  return QString::fromLatin1(kNames.back().second);
}

api::HostError ToHostError(const QDBusError& error) {
  const std::string message = error.message().toStdString();
  for (const auto& [code, name] : kNames) {
    if (error.name() == QLatin1String(name)) return api::HostError(code, message);
  }
  if (HostIsGone(error.type())) {
    return api::HostError(ErrorCode::Disconnected, "The host has gone away: " + message);
  }
  return api::HostError(ErrorCode::Failed, message);
}

}  // namespace dvn::bus
