#pragma once

#include <QString>
#include <vector>

#include "host/api/Handles.h"
#include "stackwell/build/RowRoutines.h"

// Reads and rows that the extendable-shape variants share. Every call may throw HostError.
namespace dvn::stackwell {

// A size cell's result in inches, in single precision as the variants compute.
float SizeOf(const api::ShapePtr& shape, const QString& cell);
// A cell's formula in universal syntax.
QString UniversalFormula(const api::ShapePtr& shape, const QString& cell);
QString NameOf(const api::ShapePtr& shape);
// Resets the shape's name to the host's default and returns that name.
QString ResetName(const api::ShapePtr& shape);

enum class SpacingSide { Left, Right, Top, Bottom };
// The spacing property of one side, holding the user's spacing text as typed.
CustomPropertyRow SpacingPropertyRow(SpacingSide side, const QString& value);
// The "Width" and "Height" properties, then the given spacing rows.
void AddExtendProperties(const api::ShapePtr& group, const CustomPropertyRow& spacing);
void AddExtendProperties(const api::ShapePtr& group, const CustomPropertyRow& firstSpacing,
                         const CustomPropertyRow& secondSpacing);
// Gives the group's spacing properties, in their order, the names and formulas of `rows`: a
// rewrite's spacings, and their sides after a turn. Throws HostError when the group holds
// another number of them.
void RewriteSpacingRows(const api::ShapePtr& group, const std::vector<CustomPropertyRow>& rows);
// The size feedback rows for width and height, then the action "Configure...".
void AddFeedbackRowsAndAction(const api::ShapePtr& group);
// Double-clicking the group opens its text.
void OpenTextOnDoubleClick(const api::ShapePtr& group);

}  // namespace dvn::stackwell
