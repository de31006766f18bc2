#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace dvn::formula {

// A formula that was refused: it does not parse, calls an unknown function or names a cell or
// shape that does not exist. `position` is the offset in the formula text.
class FormulaError : public std::runtime_error {
 public:
  FormulaError(std::size_t position, const std::string& reason);
  std::size_t position() const { return m_position; }

 private:
  std::size_t m_position;
};

}  // namespace dvn::formula
