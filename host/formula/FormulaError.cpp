/*
 * Builds the message of a refused formula, counting characters from 1: offset 0 reads "(character
 * 1)".
 */
#include "host/formula/FormulaError.h"

namespace dvn::formula {

FormulaError::FormulaError(std::size_t position, const std::string& reason)
    : std::runtime_error(reason + " (character " + std::to_string(position + 1) + ")"),
      m_position(position) {}

}  // namespace dvn::formula
