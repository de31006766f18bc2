#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Styles.h"
#include "host/api/Window.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/BuildControl.h"
#include "stackwell/build/FixedStack.h"
#include "stackwell/build/FormulaWrites.h"
#include "stackwell/build/NumberText.h"
#include "stackwell/build/RowRoutines.h"
#include "stackwell/build/StackBuildRun.h"
#include "stackwell/build/VariableStack.h"

namespace dvn::stackwell {
namespace {

// A plain number in inches, as the group's size and place are written.
QString Inches(double value) {
  return NumberText(value).trimmed();
}

}  // namespace

// The first of the label styles the document has, else its first style.
void StackBuilder::findLabelStyle() {
  const api::StylesPtr styles = m_document->Styles();
  for (const int text : {175, 176, 177}) {
    try {
      styles->ItemByName(Text(text).toStdString());
      m_build.labelStyle = Text(text);
      return;
    } catch (const api::HostError&) {
    }
  }
  m_build.labelStyle = QString::fromStdString(styles->Item(1)->Name());
}

// The base shape: a copy of the source, far left of the page, pinned at its centre; a rotated
// source is wrapped in a group with the temporary rectangle, which then goes.
void StackBuilder::copySource() {
  m_source->Duplicate();
  const api::ShapePtr copy = m_window->Selection()->Item(1);
  WriteFormula(copy, "LocPinY", "Height*1/2");
  WriteFormula(copy, "LocPinX", "Width*1/2");
  WriteFormula(copy, "PinX", "-30");
  WriteFormula(copy, "PinY", "0");
  if (m_rotationClass == 0) {
    m_build.base = copy;
    return;
  }
  m_window->Select(m_temporary, api::kSelectAdd);
  m_window->Group();
  m_temporary->Delete();
  m_build.base = m_window->Selection()->Item(1);
}

// Draws the auxiliary rectangles beside the base shape and groups them with it.
void StackBuilder::groupMembers() {
  check();
  const double xb = m_build.base->Cells("PinX")->ResultIU();
  const double yb = m_build.base->Cells("PinY")->ResultIU();
  if (!m_fixed) {
    m_build.cover = m_page->DrawRectangle(xb, yb, xb + 0.25, yb + 0.25);
    m_build.anchor = m_page->DrawRectangle(xb + 0.5, yb, xb + 0.75, yb + 0.25);
  }
  m_build.label = m_page->DrawRectangle(xb + 0.75, yb, xb + 1, yb + 0.25);
  const api::ShapesPtr shapes = m_page->Shapes();
  const int count = shapes->Count();
  m_window->DeselectAll();
  check();
  const int members = m_fixed ? 2 : 4;
  for (int i = count; i > count - members; --i) m_window->Select(shapes->Item(i), api::kSelectAdd);
  m_window->Group();
  m_build.group = m_window->Selection()->Item(1);
  m_build.G = QString::fromStdString(m_build.group->Name());
  m_build.W = m_build.base->Cells("Width")->ResultIU();
  m_build.H = m_build.base->Cells("Height")->ResultIU();
  check();
}

void StackBuilder::pinBaseShape() {
  if (m_vertical)
    WriteFormula(m_build.base, "LocPinY", "Height*FlipY");
  else
    WriteFormula(m_build.base, "LocPinX", "Width*FlipX");
  check();
}

// Each shape gets its own length plus one spacing.
void StackBuilder::sizeGroup() {
  const StackBuild& b = m_build;
  if (m_vertical) {
    WriteFormula(b.group, "Width", Inches(b.W));
    WriteFormula(b.group, "Height", Inches(b.N * (b.H + b.s)));
  } else {
    WriteFormula(b.group, "Width", Inches(b.N * (b.W + b.s)));
    WriteFormula(b.group, "Height", Inches(b.H));
  }
}

void StackBuilder::addScratchRows() {
  StackBuild& b = m_build;
  AddScratchRow(b.group, api::kAppendRow);
  b.r = AddScratchRow(b.base, api::kAppendRow);
  if (!m_fixed && m_vertical) b.r2 = AddScratchRow(b.base, api::kAppendRow);
  const QString r = QString::number(b.r);
  if (!m_fixed) {
    WriteFormula(b.base, "Scratch.X" + r, b.inGroup("Width"));
    WriteFormula(b.base, "Scratch.Y" + r, b.inGroup("Height"));
    WriteFormula(b.base, "Scratch.A" + r, b.inGroup("Scratch.X1"));
    WriteFormula(b.base, "Scratch.B" + r, b.inGroup("Scratch.Y1"));
  }
  WriteFormula(b.base, "Scratch.C" + r, b.inGroup("Scratch.A1"));
  WriteFormula(b.base, "Scratch.D" + r, b.inGroup("Scratch.B1"));
  WriteFormula(b.group, "Scratch.D1", Quoted(Text(12)));
}

// The copies join the group; the host's events stay off while they are made.
void StackBuilder::duplicateBaseShape() {
  ConnectedHost().SetEventsEnabled(false);
  m_eventsOff = true;
  for (int k = 1; k < m_build.N; ++k) m_build.copies.push_back(m_build.base->Duplicate());
  ConnectedHost().SetEventsEnabled(true);
  m_eventsOff = false;
}

void StackBuilder::writeVariant() {
  if (m_fixed && !m_vertical) WriteFixedHorizontal(m_build);
  if (m_fixed && m_vertical) WriteFixedVertical(m_build);
  if (!m_fixed && !m_vertical) WriteVariableHorizontal(m_build);
  if (!m_fixed && m_vertical) WriteVariableVertical(m_build);
}

// A vertical stack goes to the right of the source, a horizontal one below it.
void StackBuilder::placeGroup() {
  const StackBuild& b = m_build;
  if (m_vertical) {
    WriteFormula(b.group, "PinY", Inches(m_y0));
    WriteFormula(b.group, "PinX", Inches(m_x0 + 1.1 * b.W));
  } else {
    WriteFormula(b.group, "PinX", Inches(m_x0));
    WriteFormula(b.group, "PinY", Inches(m_y0 - 1.1 * b.H));
  }
  WriteUnchanged(b.group, "EventDblClick", "OPENTEXTWIN()");
}

}  // namespace dvn::stackwell
