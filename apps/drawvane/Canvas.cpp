/*
 * Turns the page held by the engine into a cached scene and paints it, with zooming, scrolling,
 * selection and in-place text editing on top. refresh() fills m_scene and m_selection from the
 * engine; painting and hit testing then work from that cache, not from the engine. Code that
 * changes the document or the selection must therefore call refresh() before it looks up outlines
 * again. Engine calls mostly run inside attempt(), which turns a HostError into the failed()
 * signal. m_view maps page inches, with y going up, to widget pixels.
 */
#include "apps/drawvane/Canvas.h"

#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>

#include "apps/drawvane/SelectionGeometry.h"
#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "host/render/SceneBuilder.h"

namespace dvn::host {
namespace {

// Pixels left free on each side of the page by fitPage().
constexpr double kMarginPixels = 24;
constexpr double kZoomStep = 1.25;
// The zoom is in widget pixels per page inch, so these limits are too.
constexpr double kMinZoom = 4;
constexpr double kMaxZoom = 4000;
constexpr int kHandlePixels = 7;
const QColor kSelectionColour(0, 120, 215);

}  // namespace

Canvas::Canvas(api::DocumentPtr document, api::WindowPtr window, QWidget* parent)
    : QWidget(parent), m_document(std::move(document)), m_window(std::move(window)) {
  setObjectName(QStringLiteral("canvas"));
  setMinimumSize(320, 240);
  // Without tracking, move events come only while a button is down, and pointerMoved() would fall
  // silent between drags.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt skips erasing the background, which holds only as long as paintEvent() fills the whole
  // widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Loads the page size, which the first fitPage() divides by and the owning window shows in its
  // status bar.
  refresh();
}

// Runs the edit at once, so lambdas may capture locals by reference. A HostError ends it at the
// failing call, and the steps before that stay done.
void Canvas::attempt(const std::function<void()>& edit) {
  try {
    edit();
  } catch (const api::HostError& error) {
    emit failed(QString::fromStdString(error.what()));
  }
}

// Replaces m_scene, so an Outline pointer taken earlier is no longer valid. It must not emit
// edited(): the desktop answers that signal by refreshing the canvases, which would come back here
// without end.
void Canvas::refresh() {
  attempt([&] {
    if (!m_page) m_page = m_window->Page();
    m_scene = m_page ? render::buildScene(*m_page) : render::Scene{};
    m_selection.clear();
    const api::SelectionPtr selected = m_window->Selection();
    // The engine's collections count from 1, so the last index is Count() itself.
    for (int i = 1; i <= selected->Count(); ++i) m_selection.push_back(selected->Item(i)->ID());
  });
  update();
}

// The early return keeps toolChanged() for real changes; the toolbar follows that signal when
// drawing or Escape goes back to the pointer.
void Canvas::setTool(Tool tool) {
  if (tool == m_tool) return;
  m_tool = tool;
  setCursor(tool == Tool::Pointer ? Qt::ArrowCursor : Qt::CrossCursor);
  emit toolChanged(tool);
}

// The tighter direction decides the zoom and the page is centred. An 848 x 648 widget leaves 800 x
// 600 inside the margins; an 8 x 10 inch page gives min(100, 60) = 60, and the origin becomes
// (184, 24).
void Canvas::fitPage() {
  const double width = std::max(1.0, this->width() - 2 * kMarginPixels);
  const double height = std::max(1.0, this->height() - 2 * kMarginPixels);
  m_view.zoom = std::min(width / m_scene.pageWidth, height / m_scene.pageHeight);
  m_view.origin = QPointF((this->width() - m_scene.pageWidth * m_view.zoom) / 2,
                          (this->height() - m_scene.pageHeight * m_view.zoom) / 2);
  // Ends the automatic fitting on show and resize, so a later resize keeps the user's zoom and
  // position.
  m_fitted = true;
  update();
}

// One page inch becomes one logical inch of the screen, 96 pixels if no screen is known. The page
// point in the middle is read before the zoom changes, then the origin moves by however far that
// point drifted.
void Canvas::actualSize() {
  const double dpi = screen() ? screen()->logicalDotsPerInchX() : 96;
  const render::Point centre = toPage(QPointF(width() / 2.0, height() / 2.0));
  m_view.zoom = dpi;
  const QPointF moved = toWidget(centre);
  m_view.origin += QPointF(width() / 2.0, height() / 2.0) - moved;
  update();
}

void Canvas::zoomIn() {
  zoomAbout(QPointF(width() / 2.0, height() / 2.0), kZoomStep);
}

void Canvas::zoomOut() {
  zoomAbout(QPointF(width() / 2.0, height() / 2.0), 1 / kZoomStep);
}

void Canvas::zoomAbout(QPointF anchor, double factor) {
  // Must be read with the old zoom; the origin is then shifted by the drift. At a zoom limit the
  // clamp leaves the zoom alone, the drift is zero and the page stays put.
  const render::Point fixed = toPage(anchor);
  m_view.zoom = std::clamp(m_view.zoom * factor, kMinZoom, kMaxZoom);
  m_view.origin += anchor - toWidget(fixed);
  update();
}

void Canvas::wheelEvent(QWheelEvent* event) {
  const QPoint steps = event->angleDelta();
  if (event->modifiers() & Qt::ControlModifier) {
    if (steps.y() != 0) zoomAbout(event->position(), steps.y() > 0 ? kZoomStep : 1 / kZoomStep);
  } else {
    // Touchpads may give exact pixels, which are used as they are. Otherwise half the angle delta
    // serves: a delta of 120 scrolls 60 pixels.
    m_view.origin += QPointF(event->pixelDelta().isNull() ? steps / 2 : event->pixelDelta());
    update();
  }
  event->accept();
}

void Canvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!m_fitted) fitPage();
}

void Canvas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!m_fitted) fitPage();
}

api::ShapePtr Canvas::shapeNamed(const std::string& name) {
  return m_page->Shapes()->ItemByName(name);
}

// Returns null for an id without an outline in the scene. The pointer leads into m_scene and lasts
// until the next refresh().
const render::Outline* Canvas::outline(int shapeId) const {
  for (const render::Outline& o : m_scene.outlines) {
    if (o.shapeId == shapeId) return &o;
  }
  return nullptr;
}

// Four pixels at the current zoom, so the tolerance feels the same at any scale: at 100 pixels per
// inch it is 0.04 inch.
double Canvas::slack() const {
  return 4 / m_view.zoom;
}

// Walks the scene instead of m_selection to get stacking order, which the front and back commands
// depend on. Selected ids without an outline are left out.
std::vector<api::ShapePtr> Canvas::selectedShapes() {
  std::vector<api::ShapePtr> shapes;
  for (const render::Outline& o : m_scene.outlines) {
    if (std::find(m_selection.begin(), m_selection.end(), o.shapeId) != m_selection.end())
      shapes.push_back(shapeNamed(o.shapeName));
  }
  return shapes;
}

// Ids are matched against the cached outlines, so a newly made shape is found only after a
// refresh(). An empty list just clears the selection.
void Canvas::selectOnly(const std::vector<int>& ids) {
  attempt([&] {
    m_window->DeselectAll();
    for (const render::Outline& o : m_scene.outlines) {
      if (std::find(ids.begin(), ids.end(), o.shapeId) != ids.end())
        m_window->Select(shapeNamed(o.shapeName), api::kSelectAdd);
    }
  });
  refresh();
  emit edited();
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(160, 160, 160));
  paintScene(painter, m_scene, m_view);
  paintSelection(painter);
  paintDragFeedback(painter);
}

void Canvas::paintSelection(QPainter& painter) {
  painter.setBrush(Qt::NoBrush);
  for (int id : m_selection) {
    const render::Outline* o = outline(id);
    if (!o) continue;
    QPolygonF shape;
    for (const render::Point& p : o->corners) shape << toWidget(p);
    painter.setPen(QPen(kSelectionColour, 1, Qt::DashLine));
    // A one-dimensional shape is a line between its first two corners; others are closed polygons.
    if (o->oneD)
      painter.drawLine(shape[0], shape[1]);
    else
      painter.drawPolygon(shape);
    painter.setPen(QPen(kSelectionColour, 1));
    painter.setBrush(Qt::white);
    for (const render::Point& h : handlesOf(*o)) {
      const QPointF c = toWidget(h);
      painter.drawRect(QRectF(c.x() - kHandlePixels / 2.0, c.y() - kHandlePixels / 2.0,
                              kHandlePixels, kHandlePixels));
    }
    // The handles were filled white; without this the next selected shape's outline would be
    // filled too and hide its content.
    painter.setBrush(Qt::NoBrush);
  }
}

void Canvas::paintDragFeedback(QPainter& painter) {
  // Moving and resizing need no feedback here, as dragTo() changes the shapes themselves and
  // repaints the scene.
  if (m_drag != Drag::Band && m_drag != Drag::Draw) return;
  if (!m_dragMoved) return;
  const QPointF a = toWidget(m_pressPage), b = toWidget(m_dragPage);
  painter.setPen(QPen(kSelectionColour, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  if (m_drag == Drag::Draw && m_tool == Tool::Line)
    painter.drawLine(a, b);
  else if (m_drag == Drag::Draw && m_tool == Tool::Ellipse)
    painter.drawEllipse(QRectF(a, b).normalized());
  else
    painter.drawRect(QRectF(a, b).normalized());
}

// Finds the shape's name and box first among the painted items, which also covers a shape inside
// another, then prefers its outline if it has one. A shape found in neither place opens no editor.
void Canvas::editText(int shapeId) {
  attempt([&] {
    std::string name;
    QRectF box;
    for (const render::Item& item : m_scene.items) {
      if (item.shapeId != shapeId && item.topShapeId != shapeId) continue;
      // Items that match only through topShapeId add to the box but carry another shape's name.
      if (name.empty() && item.shapeId == shapeId) name = item.shapeName;
      box = box.isNull() ? boundsOf(item.points) : box.united(boundsOf(item.points));
    }
    if (const render::Outline* o = outline(shapeId)) {
      name = o->shapeName;
      box = boundsOf(o->corners);
    }
    if (name.empty()) return;
    m_textShape = shapeNamed(name);
    // The editor is created once, as a child of the canvas, and reused; connecting again on each
    // use would commit several times.
    if (!m_textEditor) {
      m_textEditor = new QLineEdit(this);
      m_textEditor->setObjectName(QStringLiteral("textEditor"));
      connect(m_textEditor, &QLineEdit::returnPressed, this, &Canvas::commitText);
      connect(m_textEditor, &QLineEdit::editingFinished, this, &Canvas::commitText);
    }
    m_textEditor->setText(QString::fromStdString(m_textShape->Text()));
    const QPointF centre = toWidget({box.center().x(), box.center().y()});
    // Follows the shape's width on screen but never drops below 120 pixels, so small shapes stay
    // editable.
    const int width = std::max(120, static_cast<int>(box.width() * m_view.zoom));
    m_textEditor->setGeometry(static_cast<int>(centre.x() - width / 2.0),
                              static_cast<int>(centre.y()) - 12, width, 24);
    m_textEditor->selectAll();
    m_textEditor->show();
    m_textEditor->setFocus();
  });
}

void Canvas::commitText() {
  if (!m_textEditor || !m_textShape) return;
  // Emptied before the editor is hidden: Return emits both connected signals, and losing focus
  // emits editingFinished again. Those later calls find no shape and return at the top.
  const api::ShapePtr shape = std::exchange(m_textShape, nullptr);
  const std::string text = m_textEditor->text().toStdString();
  m_textEditor->hide();
  setFocus();
  attempt([&] {
    // Unchanged text is not written, so merely opening and leaving the editor makes no edit.
    if (shape->Text() != text) shape->SetText(text);
  });
  refresh();
  emit edited();
}

}  // namespace dvn::host
