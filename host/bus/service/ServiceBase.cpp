/*
 * Answers failures as D-Bus errors: a host error under the name ErrorName gives its code, a
 * refused caller with AccessDenied.
 */
#include "host/bus/service/ServiceBase.h"

#include "host/bus/Errors.h"

namespace dvn::bus {

void ServiceBase::replyError(api::ErrorCode code, const char* message) {
  sendErrorReply(ErrorName(code), QString::fromUtf8(message));
}

void ServiceBase::refuse() {
  sendErrorReply(QDBusError::AccessDenied, QStringLiteral("The host serves its own user only"));
}

}  // namespace dvn::bus
