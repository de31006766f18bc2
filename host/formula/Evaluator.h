#pragma once

#include <span>
#include <vector>

#include "host/formula/Code.h"
#include "host/formula/Functions.h"
#include "host/formula/StringPool.h"

namespace dvn::formula {

// Runs compiled formulas. One evaluator serves one store; its stack and string pool are kept
// from run to run, so a run allocates nothing once they have grown.
class Evaluator {
 public:
  // The formula's value; cell references read `values`. A text result stays valid until the
  // next run.
  Slot run(const Code& code, std::span<const Value> values, Effects& effects);

 private:
  std::vector<Slot> m_stack;
  StringPool m_strings;
};

}  // namespace dvn::formula
