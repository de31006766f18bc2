/*
 * Turns mouse and key events into selection changes and undoable edits. A press picks a Drag mode,
 * moves feed dragTo(), and the release runs finishDrag() and then resets the drag state. Moves and
 * resizes change the document live inside one undo scope, opened by the first real movement and
 * closed on release, so a whole drag undoes as one step. Bands and new shapes only show feedback
 * until the release.
 */
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "apps/drawvane/Canvas.h"
#include "apps/drawvane/SelectionGeometry.h"
#include "host/api/Document.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"

namespace dvn::host {
namespace {

// Horizontal and vertical travel are added: 2 + 0 pixels still counts as a click, 2 + 1 starts a
// drag.
constexpr int kDragStartPixels = 3;
constexpr double kNudgeInches = 0.1;
constexpr double kBigNudgeInches = 1;
constexpr double kDefaultSize = 1;  // a shape drawn by a click, without dragging

DrawnKind drawnKind(Canvas::Tool tool) {
  switch (tool) {
    case Canvas::Tool::Ellipse:
      return DrawnKind::Ellipse;
    case Canvas::Tool::Line:
      return DrawnKind::Line;
    case Canvas::Tool::Pointer:
    case Canvas::Tool::Rectangle:
      break;
  }
  return DrawnKind::Rectangle;
}

const char* drawnName(Canvas::Tool tool) {
  switch (tool) {
    case Canvas::Tool::Ellipse:
      return "Draw Ellipse";
    case Canvas::Tool::Line:
      return "Draw Line";
    case Canvas::Tool::Pointer:
    case Canvas::Tool::Rectangle:
      break;
  }
  return "Draw Rectangle";
}

}  // namespace

// Called on every drag step, but only the first opens a scope. The flag is set after the engine
// call, so a failed call leaves nothing to close.
void Canvas::beginScope() {
  if (m_scopeOpen) return;
  m_document->BeginUndoScope();
  m_scopeOpen = true;
}

// Does nothing when no scope is open, as after a click without movement. The flag is cleared
// first, so a call that throws is not repeated by the clean-up in mouseReleaseEvent() or nudge().
void Canvas::endScope(const char* name) {
  if (!m_scopeOpen) return;
  m_scopeOpen = false;
  m_document->EndUndoScope(name);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Focus leaving an open text editor commits its text.
  setFocus();
  m_pressWidget = event->position().toPoint();
  m_pressPage = toPage(event->position());
  m_dragPage = m_pressPage;
  m_dragMoved = false;
  if (m_tool != Tool::Pointer) {
    m_drag = Drag::Draw;
    return;
  }
  attempt([&] { pressPointer(event, m_pressPage); });
}

void Canvas::pressPointer(QMouseEvent* event, render::Point at) {
  const bool toggle = event->modifiers() & Qt::ShiftModifier;
  // Handles are tried before shapes, since they can lie over another shape. They respond only when
  // exactly one shape is selected and Shift is up.
  if (m_selection.size() == 1 && !toggle) {
    const render::Outline* selected = outline(m_selection.front());
    const std::optional<int> handle = selected ? handleAt(*selected, at, slack()) : std::nullopt;
    if (handle) {
      m_drag = Drag::Resize;
      m_handle = *handle;
      m_resized = shapeNamed(selected->shapeName);
      m_resizedOneD = selected->oneD;
      m_resizeStart = boundsOf(selected->corners);
      return;
    }
  }
  const render::Outline* hit = outlineAt(m_scene, at, slack());
  if (!hit) {
    // With Shift the old selection stays and the band adds to it, because finishDrag() joins the
    // band's shapes with m_selection.
    if (!toggle) m_window->DeselectAll();
    m_drag = Drag::Band;
    refresh();
    emit edited();
    return;
  }
  // Selecting reads the scene again, which `hit` points into.
  const int shapeId = hit->shapeId;
  clickSelect(shapeId, toggle);
  const bool selected =
      std::find(m_selection.begin(), m_selection.end(), shapeId) != m_selection.end();
  // A Shift-click may just have deselected the shape, and then there is nothing to drag.
  m_drag = selected ? Drag::Move : Drag::None;
  // Taken after the selection is settled, so the drag moves every selected shape from where it
  // stood at the press.
  if (selected) m_startPins = startPins(selectedShapes());
}

// With 3 and 5 selected, a Shift-click on 5 leaves 3, a plain click on 7 leaves 7 alone, and a
// plain click on 3 changes nothing. That last case lets a group of selected shapes be dragged by
// any one of them.
void Canvas::clickSelect(int shapeId, bool toggle) {
  const bool selected =
      std::find(m_selection.begin(), m_selection.end(), shapeId) != m_selection.end();
  if (selected && !toggle) return;
  std::vector<int> ids = toggle ? m_selection : std::vector<int>{};
  if (selected)
    std::erase(ids, shapeId);
  else
    ids.push_back(shapeId);
  selectOnly(ids);
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  const render::Point at = toPage(event->position());
  emit pointerMoved(at.x, at.y);
  if (m_drag == Drag::None) return;
  // Once the threshold is passed m_dragMoved stays true, so dragging back to the start still moves
  // the shape there.
  if (!m_dragMoved &&
      (event->position().toPoint() - m_pressWidget).manhattanLength() < kDragStartPixels)
    return;
  m_dragMoved = true;
  m_dragPage = at;
  attempt([&] { dragTo(at); });
}

// Each step works from the state at the press, not from the previous step, so errors do not add
// up. Pressing at x = 2.0 and passing 2.3 to 2.5 applies offsets of 0.3 and then 0.5.
void Canvas::dragTo(render::Point at) {
  switch (m_drag) {
    case Drag::Move:
      beginScope();
      moveFromStart(m_startPins, at.x - m_pressPage.x, at.y - m_pressPage.y);
      refresh();
      return;
    case Drag::Resize:
      beginScope();
      if (m_resizedOneD)
        moveEnd(*m_resized, m_handle, at);
      else
        resizeToBox(*m_resized, resizedBox(m_resizeStart, m_handle, at), m_handle);
      // Only this canvas follows each step; edited(), which refreshes the other windows, waits for
      // the release.
      refresh();
      return;
    case Drag::Band:
    case Drag::Draw:
      update();
      return;
    case Drag::None:
      return;
  }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || m_drag == Drag::None) return;
  const render::Point at = toPage(event->position());
  attempt([&] { finishDrag(at); });
  m_drag = Drag::None;
  m_startPins.clear();
  m_resized.reset();
  // Still open only if finishDrag() failed before closing it. Left open, it would take in the
  // edits that follow.
  if (m_scopeOpen) attempt([&] { endScope("Edit"); });
  refresh();
  emit edited();
}

void Canvas::finishDrag(render::Point at) {
  switch (m_drag) {
    case Drag::Move:
      endScope("Move");
      return;
    case Drag::Resize:
      endScope("Resize");
      return;
    case Drag::Band: {
      if (!m_dragMoved) return;
      const QRectF area =
          QRectF(QPointF(m_pressPage.x, m_pressPage.y), QPointF(at.x, at.y)).normalized();
      std::vector<int> ids = outlinesWithin(m_scene, area);
      for (int id : m_selection) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
      }
      selectOnly(ids);
      return;
    }
    case Drag::Draw: {
      render::Point to = at;
      // Page y goes up, so subtracting extends the shape down and to the right: a click at (3, 5)
      // draws to (4, 4).
      if (!m_dragMoved) to = {m_pressPage.x + kDefaultSize, m_pressPage.y - kDefaultSize};
      beginScope();
      const api::ShapePtr drawn = drawShape(*m_page, drawnKind(m_tool), m_pressPage, to);
      endScope(drawnName(m_tool));
      // selectOnly() looks ids up in the scene, which must hold the new shape first.
      refresh();
      selectOnly({drawn->ID()});
      setTool(Tool::Pointer);
      return;
    }
    case Drag::None:
      return;
  }
}

// Qt sends this in place of the second press, so no drag begins and the release after it is
// ignored. The text editor opens only if the shape's own double-click handling returns true.
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || m_tool != Tool::Pointer) return;
  const render::Outline* hit = outlineAt(m_scene, toPage(event->position()), slack());
  if (!hit) return;
  // Copied because a refresh while the action runs would replace the outline that `hit` points to.
  const int id = hit->shapeId;
  const std::string name = hit->shapeName;
  attempt([&] {
    if (doubleClick(*shapeNamed(name))) editText(id);
  });
  refresh();
  emit edited();
}

void Canvas::keyPressEvent(QKeyEvent* event) {
  const double step = event->modifiers() & Qt::ShiftModifier ? kBigNudgeInches : kNudgeInches;
  switch (event->key()) {
    case Qt::Key_Left:
      return nudge(-step, 0);
    case Qt::Key_Right:
      return nudge(step, 0);
    case Qt::Key_Up:
      return nudge(0, step);
    case Qt::Key_Down:
      return nudge(0, -step);
    case Qt::Key_Escape:
      if (m_textEditor && m_textEditor->isVisible()) {
        // Dropped before hiding, because the loss of focus calls commitText(), which would
        // otherwise save the text being abandoned.
        m_textShape.reset();
        m_textEditor->hide();
        setFocus();
      }
      setTool(Tool::Pointer);
      return;
    default:
      // Lets keys not used here travel on to the parent widget.
      QWidget::keyPressEvent(event);
  }
}

void Canvas::nudge(double dx, double dy) {
  if (m_selection.empty()) return;
  attempt([&] {
    const std::vector<StartPin> pins = startPins(selectedShapes());
    beginScope();
    moveFromStart(pins, dx, dy);
    endScope("Move");
  });
  // Closes the scope if the move failed before endScope() was reached; after a success it does
  // nothing.
  if (m_scopeOpen) attempt([&] { endScope("Move"); });
  refresh();
  emit edited();
}

}  // namespace dvn::host
