/*
 * Handles the Qt events pending on the calling thread, then returns.
 */
#include "frame/Yield.h"

#include <QCoreApplication>

namespace dvn::frame {

void YieldToMessageLoop() {
  QCoreApplication::processEvents();
}

}  // namespace dvn::frame
