#pragma once

#include <QString>
#include <optional>

namespace dvn::rowkeeper {

class CPropertyDef;

// Why the definition's default value cannot be used, or nothing: a list value that is not
// one of the list's items, a number, truth value or date its type cannot read, or a value the
// host cannot show in the definition's format (the property dialog's own refusal).
std::optional<QString> ValueProblem(const CPropertyDef& def);

}  // namespace dvn::rowkeeper
