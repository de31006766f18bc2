/*
 * Turns a code and message into a thrown HostError; callers need no return afterwards.
 */
#pragma once

#include <string>

#include "host/api/HostError.h"

namespace dvn::model::detail {

[[noreturn]] inline void fail(api::ErrorCode code, const std::string& message) {
  throw api::HostError(code, message);
}

}  // namespace dvn::model::detail
