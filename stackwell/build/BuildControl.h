#pragma once

#include <cstdint>
#include <stdexcept>

#include "host/api/Handles.h"
#include "stackwell/MessageFlags.h"
#include "stackwell/StackwellState.h"

// What the builders share to stop a build: the cancel test at a checkpoint and the arithmetic
// failures that end a build like a host failure.
namespace dvn::stackwell {

inline constexpr std::int16_t kHostAvailable = 7;  // EnsureHost's answer when the host is there

// Thrown by a checkpoint that finds CancelRequested set.
struct BuildCancelled {};

// A division by zero in the numbers a build computes.
class DivisionByZero : public std::runtime_error {
 public:
  DivisionByZero() : std::runtime_error("division by zero") {}
};

// Lets pending window events run (the progress page's Cancel among them), then throws
// BuildCancelled when the user has cancelled.
void YieldAndTestCancel(const StackwellState& state);

// The program's host; throws HostError Disconnected when there is none.
api::Application& ConnectedHost();

// numerator / denominator; throws DivisionByZero for a zero denominator.
template <typename Number>
Number Divide(Number numerator, Number denominator) {
  if (denominator == 0) throw DivisionByZero();
  return numerator / denominator;
}

}  // namespace dvn::stackwell
