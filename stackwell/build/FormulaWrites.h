#pragma once

#include <QString>

#include "host/api/Handles.h"

// How the generators write formulas into cells. Every call may throw HostError.
namespace dvn::stackwell {

// Writes the formula in the user's syntax (LocaliseFormula).
void WriteFormula(const api::ShapePtr& shape, const QString& cell, const QString& formula);
// Writes the formula exactly as given.
void WriteUnchanged(const api::ShapePtr& shape, const QString& cell, const QString& formula);
// The text between double quotes, as a formula's string literal.
QString Quoted(const QString& text);

}  // namespace dvn::stackwell
