#include "stackwell/reconfigure/ExtendRewrite.h"

#include <optional>

#include "frame/dvnInterface.h"
#include "host/api/Cell.h"
#include "host/api/Shape.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/reconfigure/BuiltExtendable.h"
#include "stackwell/reconfigure/OneStep.h"

namespace dvn::stackwell {
namespace {

void WriteSpacing(const StackwellState& state, const BuiltExtendable& shape, const QString& row,
                  const QString& text, bool& changed) {
  if (row.isEmpty()) return;
  EvaluateLength(state, text, 136, true, changed);
  shape.group->Cells(("Prop." + row).toStdString())->SetFormula(text.toStdString());
}

}  // namespace

bool ReconfigureExtendable(StackwellState& state, Progress& progress) {
  try {
    progress.setMaximum(100);
    const std::optional<BuiltExtendable> shape = ReadBuiltExtendable(state.ReconfigureShape);
    if (!shape) {
      frame::ShowMessage(Text(146), kMessageFlags, Text(10));
      return false;
    }
    return RunAsOneStep(state, "Reconfigure Extendable Shape", [&](bool& changed) {
      WriteSpacing(state, *shape, shape->firstRow, state.Offset1Text, changed);
      WriteSpacing(state, *shape, shape->secondRow, state.Offset2Text, changed);
      YieldAndTestCancel(state);
      SelectReconfigured(state);
      progress.setValue(100);
    });
  } catch (...) {
    return false;
  }
}

}  // namespace dvn::stackwell
