/*
 * Moves the progress bar and writes the label box, which hangs below the group and is at least as
 * wide as it.
 */
#include "stackwell/build/StackBuildValues.h"

#include "host/api/Shape.h"
#include "stackwell/build/FormulaWrites.h"

namespace dvn::stackwell {

void AdvanceProgress(Progress& progress) {
  if (progress.value() < 100) progress.setValue(progress.value() + 5);
}

void WriteLabelBoxPlacement(const StackBuild& build) {
  build.label->SetStyle(build.labelStyle.toStdString());
  WriteFormula(build.label, "PinX", build.inGroup("Width*.5"));
  WriteFormula(build.label, "PinY", build.inGroup("Height*0"));
  WriteFormula(build.label, "Width", "Guard(Max(TEXTWIDTH(TheText)," + build.inGroup("Width))"));
}

void WriteLabelBoxShape(const StackBuild& build) {
  WriteFormula(build.label, "Height", "Guard(Max(TEXTHEIGHT(TheText,Width),.25in))");
  // The local pin is the box's top edge and PinY is the group's bottom edge, so a longer text
  // grows downwards.
  WriteFormula(build.label, "LocPinY", "Height*1");
  WriteFormula(build.label, "Geometry1.X0", "1");
  WriteFormula(build.label, "Geometry1.A0", "1");
}

}  // namespace dvn::stackwell
