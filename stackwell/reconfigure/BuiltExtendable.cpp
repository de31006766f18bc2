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

QString Scratch(const char* column, int row) {
  return QString("Scratch.") + column + QString::number(row);
}

QString UpperName(const api::ShapePtr& shape) {
  return QString::fromStdString(shape->Name()).toUpper();
}

// What the build's formulas name: the group's cells and the pieces' lengths along the axis.
struct Names {
  QString group;  // "SHEET.4!"
  QString along;  // "WIDTH" or "HEIGHT"
};

// The first scratch row of `shape` that `fits`; 0 when none does.
template <typename Test>
int RowWhere(const api::ShapePtr& shape, Test fits) {
  for (int row = 1; row <= shape->RowCount(api::section::Scratch); ++row)
    if (fits(row)) return row;
  return 0;
}

// The stretchable piece's row: the spacings of the group (three pieces) or the group's scaled
// spacing (two pieces) and the group's length.
int StretchableRow(const api::ShapePtr& member, const Names& n, bool threePieces) {
  return RowWhere(member, [&](int r) {
    if (threePieces && Normalised(member, Scratch("X", r)) != n.group + "SCRATCH.X1") return false;
    const QString spacing = threePieces ? Scratch("Y", r) : Scratch("B", r);
    const QString length = threePieces ? Scratch("D", r) : Scratch("C", r);
    return Normalised(member, spacing) == n.group + "SCRATCH.Y1" &&
           Normalised(member, length) == n.group + n.along;
  });
}

// The member whose length `cell` of the stretchable piece names ("SHEET.2!WIDTH").
api::ShapePtr NamedEnd(const std::vector<api::ShapePtr>& members, const api::ShapePtr& middle,
                       const QString& cell, const Names& n) {
  const QString formula = Normalised(middle, cell);
  if (!formula.endsWith("!" + n.along)) return nullptr;
  const QString name = formula.left(formula.size() - n.along.size() - 1);
  for (const api::ShapePtr& member : members)
    if (UpperName(member) == name) return member;
  return nullptr;
}

bool ReadPieces(BuiltExtendable& built, const Names& n) {
  const api::ShapesPtr shapes = built.group->Shapes();
  std::vector<api::ShapePtr> members, middles;
  for (int i = 1; i <= shapes->Count(); ++i) members.push_back(shapes->Item(i));
  int row = 0;
  for (const api::ShapePtr& member : members) {
    const int found = StretchableRow(member, n, built.threePieces);
    if (found == 0) continue;
    if (row != 0 && found != row) return false;
    row = found;
    middles.push_back(member);
  }
  if (middles.empty()) return false;
  built.stretchableRow = row;
  const api::ShapePtr& any = middles.front();
  built.firstEnd = NamedEnd(members, any, Scratch(built.threePieces ? "C" : "D", row), n);
  if (built.threePieces) built.secondEnd = NamedEnd(members, any, Scratch("B", row), n);
  if (!built.firstEnd || (built.threePieces && !built.secondEnd)) return false;
  const std::size_t ends = built.threePieces ? 2 : 1;
  if (members.size() != middles.size() + ends) return false;
  const bool tiled = Normalised(any, Scratch("A", row)) == n.group + "SCRATCH.C1";
  if (!tiled) {
    if (middles.size() != 1) return false;
    built.stretchable = any;
    return true;
  }
  built.tileRow =
      RowWhere(any, [&](int r) { return Normalised(any, Scratch("B", r)).startsWith("INT("); });
  if (built.tileRow == 0) return false;
  const std::string number = Scratch("A", built.tileRow).toStdString();
  for (const api::ShapePtr& tile : middles) {
    if (!built.stretchable && tile->Cells(number)->ResultIU() == 1)
      built.stretchable = tile;
    else
      built.copies.push_back(tile);
  }
  built.middle = Normalised(any, Scratch("Y", built.tileRow)) == "0" ? 1 : 2;
  return static_cast<bool>(built.stretchable);
}

// The second end's row: the first end's length and the group's.
bool ReadSecondEndRow(BuiltExtendable& built, const Names& n) {
  if (!built.threePieces) return true;
  const QString first = UpperName(built.firstEnd) + "!" + n.along;
  built.secondEndRow = RowWhere(built.secondEnd, [&](int r) {
    return Normalised(built.secondEnd, Scratch("C", r)) == first &&
           Normalised(built.secondEnd, Scratch("D", r)) == n.group + n.along;
  });
  return built.secondEndRow != 0;
}

// "(HEIGHT/1.5)*SCRATCH.B1" holds the cross size the spacings are scaled from.
bool ReadScale(BuiltExtendable& built) {
  const QString scaled = Normalised(built.group, "Scratch.Y1");
  const QString start = built.vertical ? "(WIDTH/" : "(HEIGHT/";
  const QString end = ")*SCRATCH.B1";
  if (!scaled.startsWith(start) || !scaled.endsWith(end)) return false;
  bool number = false;
  built.scale =
      scaled.mid(start.size(), scaled.size() - start.size() - end.size()).toFloat(&number);
  return number && built.scale > 0;
}

QString PropertyText(const api::ShapePtr& group, const QString& row) {
  if (row.isEmpty()) return {};
  return QString::fromStdString(group->Cells(("Prop." + row).toStdString())->Formula());
}

bool ReadSpacings(BuiltExtendable& built) {
  const QString B1 = Normalised(built.group, "Scratch.B1");
  const QString A1 = Normalised(built.group, "Scratch.A1");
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
    return false;
  }
  built.firstText = PropertyText(built.group, built.firstRow);
  built.secondText = PropertyText(built.group, built.secondRow);
  return true;
}

std::optional<BuiltExtendable> Recognise(const api::ShapePtr& shape) {
  if (!shape || !shape->IsGroup()) return std::nullopt;
  if (!shape->CellExists("Prop.Width", 0) || !shape->CellExists("Prop.Height", 0))
    return std::nullopt;
  BuiltExtendable built;
  built.group = shape;
  if (!ReadSpacings(built) || !ReadScale(built)) return std::nullopt;
  const Names names{UpperName(shape) + "!", built.vertical ? "HEIGHT" : "WIDTH"};
  if (!ReadPieces(built, names) || !ReadSecondEndRow(built, names)) return std::nullopt;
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
  // A two-piece shape's one spacing stays beside its static end when it is turned.
  state.Offset1Text = shape.firstRow.isEmpty() ? shape.secondText : shape.firstText;
  state.Offset2Text = shape.secondRow.isEmpty() ? shape.firstText : shape.secondText;
}

}  // namespace dvn::stackwell
