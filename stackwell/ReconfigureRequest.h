#pragma once

#include <QString>
#include <cstdint>

#include "host/api/Handles.h"

namespace dvn::stackwell {

// 1 a normal start; 2 (a stack) or 3 (an extendable shape) when the command line asks to
// reconfigure a shape that was found.
struct ReconfigureRequest {
  std::int16_t result = 1;
  api::ShapePtr shape;
  api::DocumentPtr document;  // the document and page the command line names
  api::PagePtr page;
  bool shapeMissing = false;  // a reconfiguration was asked for, but its shape is not there
};
ReconfigureRequest CheckReconfigureRequest(const QString& commandLine);

}  // namespace dvn::stackwell
