#pragma once

#include <QString>

#include "host/api/Handles.h"
#include "stackwell/build/RowRoutines.h"

// The rows that variable-count stacks and extendable shapes share on their group.
namespace dvn::stackwell {

enum class SizeCell { Width, Height };

// A number property with the length format "0.### u": label and prompt given as plain texts.
CustomPropertyRow LengthPropertyRow(const QString& rowName, const QString& label,
                                    const QString& prompt, const QString& value);
// The "Width" or "Height" property, whose value is the group's size cell.
CustomPropertyRow SizePropertyRow(SizeCell cell);
// The value of the user row that writes an edited size property back into the size cell.
QString SizeFeedbackFormula(SizeCell cell);
// Adds that row, "Calculate_Width" or "Calculate_Height", with the value given. False when a host
// call fails.
bool AddSizeFeedbackRow(const api::ShapePtr& group, SizeCell cell, const QString& value);
// The action "Configure..." that opens the host's custom-property dialog. Throws HostError.
void AddConfigureAction(const api::ShapePtr& group);

}  // namespace dvn::stackwell
