#pragma once

#include <QString>

#include "host/api/Handles.h"

// The rows the generators add to a shape: custom properties, user cells and scratch rows.
namespace dvn::stackwell {

// The formulas of one custom-property row, written as given.
struct CustomPropertyRow {
  QString rowName;
  QString label;
  QString prompt;
  QString type;
  QString format;
  QString value;
  QString hidden;
};

// Adds the row (and section 243 when missing) and writes label, prompt, type, format, value and
// hidden in that order. False when a host call fails; the cells already written stay.
bool AddCustomPropertyRow(const api::ShapePtr& shape, const CustomPropertyRow& row);

// Writes the row's formulas into the custom-property row at `index` (from 0), in the order
// above. Throws HostError.
void WriteCustomPropertyRow(const api::ShapePtr& shape, int index, const CustomPropertyRow& row);

// Adds a named user row (and section 242 when missing) with its value and prompt formulas.
// False when a host call fails.
bool AddUserRow(const api::ShapePtr& shape, const QString& rowName, const QString& value,
                const QString& prompt);

// Adds a scratch row at a 1-based position, or after the last row for -2. Returns the new row's
// 1-based number; -1 for any other position (nothing added) or when the host answers -1.
// Throws HostError when the host refuses.
int AddScratchRow(const api::ShapePtr& shape, int position);

}  // namespace dvn::stackwell
