#pragma once

#include "host/api/Handles.h"

// A decorator of the automation interfaces that counts every call the program makes.
namespace dvn::bench {

struct CallCount {
  long calls = 0;
};

// The application, and every object reached through it, counting into `count`.
api::ApplicationPtr CountingApplication(api::ApplicationPtr inner, CallCount& count);

}  // namespace dvn::bench
