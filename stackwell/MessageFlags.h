#pragma once

#include "frame/MessageBox.h"

namespace dvn::stackwell {

// Stackwell's messages: exclamation icon, OK button, system-modal.
inline constexpr int kMessageFlags =
    frame::msg::Exclamation | frame::msg::OkOnly | frame::msg::SystemModal;
// The same with Cancel, when the host has gone.
inline constexpr int kHostMissingFlags = kMessageFlags | frame::msg::OkCancel;

}  // namespace dvn::stackwell
