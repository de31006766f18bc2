#pragma once

#include <cstdint>

namespace dvn::frame {

// The engine's program-wide values, shared by the main loop and every page of a program.
struct WizardState {
  std::int16_t CurrentEvent = 0;
  std::int16_t PageTop = 0;          // twips
  std::int16_t PageLeft = 0;         // twips
  std::int16_t FinishRequested = 0;  // true is -1
};

}  // namespace dvn::frame
