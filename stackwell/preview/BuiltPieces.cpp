#include "stackwell/preview/BuiltPieces.h"

#include <QRegularExpression>
#include <QString>

#include "frame/dvnLocal.h"
#include "host/api/Cell.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"

namespace dvn::stackwell {
namespace {

// Below this a size is one that the formulas have shrunk to nothing.
constexpr double kShown = 1e-4;

QString Normalised(const api::ShapePtr& shape, const char* cell) {
  const QString formula = QString::fromStdString(shape->Cells(cell)->Formula());
  return frame::DelocaliseFormula(formula).remove(' ').toUpper();
}

double SizeOf(const api::ShapePtr& shape, const char* cell) {
  return shape->Cells(cell)->ResultIU();
}

bool Shows(const api::ShapePtr& shape) {
  return SizeOf(shape, "Width") > kShown && SizeOf(shape, "Height") > kShown;
}

// The spacings are scaled by "(Height/ g)" or "(Width/ g)", g the cross size at build time.
double SpacingScale(const api::ShapePtr& group, bool vertical) {
  static const QRegularExpression scale(R"(^\((?:HEIGHT|WIDTH)/([0-9.]+)\)\*SCRATCH\.B1$)");
  const QRegularExpressionMatch match = scale.match(Normalised(group, "Scratch.Y1"));
  const double built = match.hasMatch() ? match.captured(1).toDouble() : 0;
  if (built <= 0) return 1;
  return SizeOf(group, vertical ? "Width" : "Height") / built;
}

// Sorts one member into its role by its pin formula; false when it fits none.
bool Sort(const api::ShapePtr& member, const char* pin, BuiltPieces& pieces) {
  const QString formula = Normalised(member, pin);
  if (formula.startsWith("GUARD(IF(SCRATCH.A")) {
    if (!pieces.middle || (!Shows(pieces.middle) && Shows(member))) pieces.middle = member;
    ++pieces.tiles;
  } else if (formula.startsWith("GUARD(IF(SCRATCH.D")) {
    pieces.secondEnd = member;
  } else if (formula.startsWith("GUARD(") && !pieces.firstEnd) {
    pieces.firstEnd = member;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<BuiltPieces> ReadBuiltPieces(const api::ShapePtr& group, bool vertical) {
  const api::ShapesPtr members = group->Shapes();
  BuiltPieces pieces;
  for (int i = 1; i <= members->Count(); ++i)
    if (!Sort(members->Item(i), vertical ? "PinY" : "PinX", pieces)) return std::nullopt;
  if (!pieces.firstEnd || !pieces.middle || !Shows(pieces.middle)) return std::nullopt;
  if (pieces.tiles == 1) pieces.tiles = 0;
  pieces.spacingScale = SpacingScale(group, vertical);
  return pieces;
}

}  // namespace dvn::stackwell
