#pragma once

#include <stdexcept>

namespace dvn::dvnctl {

// Bad arguments or input: the command changes nothing and dvnctl exits with 2.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bad arguments: the usage line is shown with the message.
class UsageError : public InputError {
 public:
  using InputError::InputError;
};

}  // namespace dvn::dvnctl
