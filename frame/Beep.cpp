/*
 * Counts beeps for the whole process, raising the count before Qt sounds one.
 */
#include "frame/Beep.h"

#include <QApplication>

namespace dvn::frame {
namespace {

int& beeps() {
  static int count = 0;
  return count;
}

}  // namespace

void Beep() {
  ++beeps();
  QApplication::beep();
}

int BeepsSoFar() {
  return beeps();
}

}  // namespace dvn::frame
