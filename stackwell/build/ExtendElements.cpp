/*
 * Supplies the pieces from which extendable variants are put together: readings of sizes, formulas
 * and names, and the rows written on the group. A build adds its property rows with
 * AddExtendProperties and then the feedback rows that refer to them, while RewriteSpacingRows
 * reuses the spacing rows a shape already has.
 */
#include "stackwell/build/ExtendElements.h"

#include <algorithm>
#include <string>

#include "frame/dvnLocal.h"
#include "host/api/Cell.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/ChartRows.h"
#include "stackwell/build/FormulaWrites.h"

namespace dvn::stackwell {

float SizeOf(const api::ShapePtr& shape, const QString& cell) {
  return static_cast<float>(shape->Cells(cell.toStdString())->ResultIU());
}

QString UniversalFormula(const api::ShapePtr& shape, const QString& cell) {
  // The cell's formula comes in the user's local syntax and is converted, so that it can be placed
  // inside universal formulas.
  return frame::DelocaliseFormula(
      QString::fromStdString(shape->Cells(cell.toStdString())->Formula()));
}

QString NameOf(const api::ShapePtr& shape) {
  return QString::fromStdString(shape->Name());
}

QString ResetName(const api::ShapePtr& shape) {
  shape->SetName("");
  return NameOf(shape);
}

// The text is the user's, in the user's syntax already, as ValidateOffsets tried it.
CustomPropertyRow SpacingPropertyRow(SpacingSide side, const QString& value) {
  switch (side) {
    case SpacingSide::Left:
      return LengthPropertyRow("Left_Spacing", "Left Spacing", Text(240), value);
    case SpacingSide::Right:
      return LengthPropertyRow("Right_Spacing", "Right Spacing", Text(239), value);
    case SpacingSide::Top:
      return LengthPropertyRow("Top_Spacing", "Top Spacing", Text(241), value);
    case SpacingSide::Bottom:
      // Bottom leaves the switch for the final return, which gives every path a result.
      break;
  }
  return LengthPropertyRow("Bottom_Spacing", "Bottom Spacing", Text(242), value);
}

void AddExtendProperties(const api::ShapePtr& group, const CustomPropertyRow& spacing) {
  AddCustomPropertyRow(group, SizePropertyRow(SizeCell::Width));
  AddCustomPropertyRow(group, SizePropertyRow(SizeCell::Height));
  AddCustomPropertyRow(group, spacing);
}

void AddExtendProperties(const api::ShapePtr& group, const CustomPropertyRow& firstSpacing,
                         const CustomPropertyRow& secondSpacing) {
  // The other overload adds width, height and the first spacing, so the second spacing comes last.
  AddExtendProperties(group, firstSpacing);
  AddCustomPropertyRow(group, secondSpacing);
}

void RewriteSpacingRows(const api::ShapePtr& group, const std::vector<CustomPropertyRow>& rows) {
  std::vector<api::CellPtr> present;
  // All four names are looked up because the old shape may have had another orientation than the
  // rows now wanted.
  for (const char* name : {"Left_Spacing", "Right_Spacing", "Top_Spacing", "Bottom_Spacing"}) {
    const std::string cell = std::string("Prop.") + name;
    if (group->CellExists(cell, 0)) present.push_back(group->Cells(cell));
  }
  // The counts are compared before anything is written, so a mismatch leaves the rows as they
  // were.
  if (present.size() != rows.size())
    throw api::HostError(api::ErrorCode::NotFound, "the shape's spacing properties are missing");
  // The cells were gathered in name order; sorting by row pairs rows[0] with the uppermost. With
  // Right_Spacing in row 2 and Left_Spacing in row 3, Right_Spacing comes first.
  std::sort(present.begin(), present.end(),
            [](const api::CellPtr& a, const api::CellPtr& b) { return a->Row() < b->Row(); });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The row is renamed in place: Left_Spacing becomes Top_Spacing, for example, when a
    // horizontal shape turns vertical. A row whose name already fits is not renamed, but its
    // contents are still rewritten below.
    if (present[i]->RowName() != rows[i].rowName.toStdString())
      present[i]->SetRowName(rows[i].rowName.toStdString());
    WriteCustomPropertyRow(group, present[i]->Row(), rows[i]);
  }
}

void AddFeedbackRowsAndAction(const api::ShapePtr& group) {
  // The feedback formulas refer to Prop.Width and Prop.Height, so AddExtendProperties has to come
  // first.
  for (const SizeCell cell : {SizeCell::Width, SizeCell::Height})
    AddSizeFeedbackRow(group, cell, SizeFeedbackFormula(cell));
  AddConfigureAction(group);
}

void OpenTextOnDoubleClick(const api::ShapePtr& group) {
  WriteUnchanged(group, "EventDblClick", "OPENTEXTWIN()");
}

}  // namespace dvn::stackwell
