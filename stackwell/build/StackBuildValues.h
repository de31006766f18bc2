#pragma once

#include <QString>
#include <vector>

#include "host/api/Handles.h"
#include "stackwell/build/Progress.h"

// The values of one stack build that the variant routines read, and the shapes it made.
namespace dvn::stackwell {

struct StackBuild {
  explicit StackBuild(Progress& bar) : progress(bar) {}

  Progress& progress;
  int N = 1;     // number of shapes
  double W = 0;  // base shape's width after grouping
  double H = 0;  // and height
  double s = 0;  // spacing
  double d = 0;  // scattering
  QString G;     // the stack group's name
  int r = 0;     // the base shape's scratch row
  int r2 = 0;    // its second scratch row, variable-count vertical stacks only
  QString labelStyle;

  api::ShapePtr group;
  api::ShapePtr base;
  api::ShapePtr cover;   // variable count only
  api::ShapePtr anchor;  // variable count only
  api::ShapePtr label;
  std::vector<api::ShapePtr> copies;  // copy k at index k - 1

  // G + "!" + cell: a reference to one of the group's cells.
  QString inGroup(const QString& cell) const { return G + "!" + cell; }
};

// Adds 5 to the progress bar while it is below 100.
void AdvanceProgress(Progress& progress);

// The label box's formulas, in two halves: style, pin and width; then height, local pin and the
// geometry flags that make it bare text.
void WriteLabelBoxPlacement(const StackBuild& build);
void WriteLabelBoxShape(const StackBuild& build);

}  // namespace dvn::stackwell
