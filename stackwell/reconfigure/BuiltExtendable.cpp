#include "stackwell/reconfigure/BuiltExtendable.h"

#include "frame/dvnLocal.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"

namespace dvn::stackwell {
namespace {

QString Normalised(const api::ShapePtr& shape, const QString& cell) {
  if (!shape->CellExists(cell.toStdString(), 0)) return {};
  const QString formula = QString::fromStdString(shape->Cells(cell.toStdString())->Formula());
  return frame::DelocaliseFormula(formula).remove(' ').toUpper();
}

// The tiled middle's count cell starts so; its gap cell follows it in the same row.
std::int16_t MiddleOf(const api::ShapePtr& group) {
  const api::ShapesPtr members = group->Shapes();
  for (int i = 1; i <= members->Count(); ++i) {
    const api::ShapePtr member = members->Item(i);
    for (int row = 1; row <= member->RowCount(api::section::Scratch); ++row) {
      const QString n = QString::number(row);
      if (!Normalised(member, "Scratch.X" + n).startsWith("MAX(0,INT(")) continue;
      return Normalised(member, "Scratch.Y" + n) == "0" ? 1 : 2;
    }
  }
  return 0;
}

QString PropertyText(const api::ShapePtr& group, const QString& row) {
  if (row.isEmpty()) return {};
  return QString::fromStdString(group->Cells(("Prop." + row).toStdString())->Formula());
}

std::optional<BuiltExtendable> Recognise(const api::ShapePtr& shape) {
  if (!shape || !shape->IsGroup()) return std::nullopt;
  if (!shape->CellExists("Prop.Width", 0) || !shape->CellExists("Prop.Height", 0))
    return std::nullopt;
  const QString B1 = Normalised(shape, "Scratch.B1");
  const QString A1 = Normalised(shape, "Scratch.A1");
  if (!Normalised(shape, "Scratch.Y1").endsWith(")*SCRATCH.B1")) return std::nullopt;
  BuiltExtendable built;
  built.group = shape;
  if (B1 == "PROP.RIGHT_SPACING") {
    built.threePieces = A1 == "PROP.LEFT_SPACING";
    built.firstRow = built.threePieces ? "Left_Spacing" : "";
    built.secondRow = "Right_Spacing";
  } else if (B1 == "PROP.TOP_SPACING") {
    built.vertical = true;
    built.threePieces = A1 == "PROP.BOTTOM_SPACING";
    built.firstRow = "Top_Spacing";
    built.secondRow = built.threePieces ? "Bottom_Spacing" : "";
  } else {
    return std::nullopt;
  }
  const int members = shape->Shapes()->Count();
  built.middle = built.threePieces ? MiddleOf(shape) : 0;
  const bool fits =
      built.threePieces ? (built.middle == 0 ? members == 3 : members > 3) : members == 2;
  if (!fits) return std::nullopt;
  built.firstText = PropertyText(shape, built.firstRow);
  built.secondText = PropertyText(shape, built.secondRow);
  return built;
}

}  // namespace

std::optional<BuiltExtendable> ReadBuiltExtendable(const api::ShapePtr& shape) {
  try {
    return Recognise(shape);
  } catch (const api::HostError&) {
    return std::nullopt;
  }
}

void ReadExtendOptions(const BuiltExtendable& shape, StackwellState& state) {
  state.ShapeKind = 1;
  state.ExtendShapeType = shape.threePieces ? 1 : 0;
  state.ExtendAlignment = shape.vertical ? 1 : 0;
  state.ExtendMiddle = shape.middle;
  if (!shape.firstRow.isEmpty()) state.Offset1Text = shape.firstText;
  if (!shape.secondRow.isEmpty()) state.Offset2Text = shape.secondText;
}

}  // namespace dvn::stackwell
