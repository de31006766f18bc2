#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/formula/CellId.h"
#include "host/formula/CellValues.h"
#include "host/formula/Code.h"
#include "host/formula/Functions.h"
#include "host/formula/StringPool.h"

namespace dvn::formula {

// Runs compiled formulas. One evaluator serves one store; its stack and string pool are kept
// from run to run, so a run allocates nothing once they have grown.
class Evaluator {
 public:
  // The code's cell operands are indices into `cells`, the cells its references name.
  // Evaluates a cell's formula and stores its value; false when the value did not change.
  bool update(const Code& code, const CellId* cells, CellValues& values, std::size_t cell,
              Effects& effects);
  // Evaluates a formula for what it does, not for its value.
  void execute(const Code& code, const CellId* cells, const CellValues& values, Effects& effects) {
    run(code, cells, values, effects);
  }

 private:
  // Runs the code and leaves its value at the given index of the stack.
  std::size_t run(const Code& code, const CellId* cells, const CellValues& values,
                  Effects& effects);
  // The stack holds numbers, kinds and texts in arrays of their own: every value is written
  // and read field by field with loads and stores of one width, which keeps the processor from
  // stalling on a value it has just written.
  void grow(std::size_t size);
  Slot slotAt(std::size_t i) const;
  void put(std::size_t i, const Slot& slot);
  void binary(const Instruction& in, std::size_t& top, const Code& code, const CellId* cells,
              const CellValues& values);
  void call(std::uint32_t arg, std::size_t first, CallContext& context);

  std::vector<double> m_numbers;
  std::vector<std::uint32_t> m_tags;
  std::vector<const std::string*> m_texts;
  std::size_t m_capacity = 0;
  std::vector<Slot> m_args;
  StringPool m_strings;
};

}  // namespace dvn::formula
