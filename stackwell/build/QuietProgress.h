#pragma once

#include "stackwell/build/Progress.h"

namespace dvn::stackwell {

// Progress that nobody watches: it keeps its value, as a build reads it back to advance it.
class QuietProgress : public Progress {
 public:
  void setMaximum(int) override {}
  double value() const override { return m_value; }
  void setValue(double value) override { m_value = value; }

 private:
  double m_value = 0;
};

}  // namespace dvn::stackwell
