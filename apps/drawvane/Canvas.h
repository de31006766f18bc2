#pragma once

#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "apps/drawvane/ScenePainter.h"
#include "apps/drawvane/ShapeEdits.h"
#include "host/api/Handles.h"
#include "host/render/Scene.h"

namespace dvn::host {

// A drawing window's page: draws the page's scene and its selection with handles, and turns
// the pointer and the keys into edits of the document. The selection is the engine window's.
class Canvas : public QWidget {
  Q_OBJECT

 public:
  enum class Tool { Pointer, Rectangle, Ellipse, Line };

  Canvas(api::DocumentPtr document, api::WindowPtr window, QWidget* parent = nullptr);

  // Reads the page and the selection again and repaints.
  void refresh();
  void setTool(Tool tool);
  Tool tool() const { return m_tool; }

  void zoomIn();
  void zoomOut();
  // Zooms by `factor`, keeping the page point under `anchor` (a widget point) where it is.
  void zoomAbout(QPointF anchor, double factor);
  void fitPage();
  void actualSize();
  const PageView& view() const { return m_view; }
  const render::Scene& scene() const { return m_scene; }
  const std::vector<int>& selection() const { return m_selection; }
  QPointF toWidget(render::Point p) const { return m_view.toWidget(p, m_scene.pageHeight); }
  render::Point toPage(QPointF p) const { return m_view.toPage(p, m_scene.pageHeight); }

  // Opens the in-place editor on the shape's text; writing it back is one step.
  void editText(int shapeId);
  QLineEdit* textEditor() const { return m_textEditor; }

  // The selected shapes, bottom first.
  std::vector<api::ShapePtr> selectedShapes();
  void selectOnly(const std::vector<int>& ids);

 signals:
  // The canvas changed the document or its selection.
  void edited();
  void pointerMoved(double x, double y);  // page position, inches
  void failed(const QString& message);
  void toolChanged(Tool tool);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The wheel scrolls the page; with Ctrl it zooms about the pointer.
  void wheelEvent(QWheelEvent* event) override;

 private:
  enum class Drag { None, Band, Move, Resize, Draw };

  // Runs an edit; a failure is reported, never thrown into the event loop.
  void attempt(const std::function<void()>& edit);
  api::ShapePtr shapeNamed(const std::string& name);
  const render::Outline* outline(int shapeId) const;
  double slack() const;  // inches the pointer may miss by
  void beginScope();
  void endScope(const char* name);
  void pressPointer(QMouseEvent* event, render::Point at);
  void dragTo(render::Point at);
  void finishDrag(render::Point at);
  void clickSelect(int shapeId, bool toggle);
  void nudge(double dx, double dy);
  void paintSelection(QPainter& painter);
  void paintDragFeedback(QPainter& painter);
  void commitText();

  api::DocumentPtr m_document;
  api::WindowPtr m_window;
  api::PagePtr m_page;
  render::Scene m_scene;
  std::vector<int> m_selection;
  PageView m_view;
  bool m_fitted = false;
  Tool m_tool = Tool::Pointer;

  Drag m_drag = Drag::None;
  bool m_scopeOpen = false;
  bool m_dragMoved = false;
  QPoint m_pressWidget;
  render::Point m_pressPage;
  render::Point m_dragPage;
  std::vector<StartPin> m_startPins;
  api::ShapePtr m_resized;
  int m_handle = 0;
  bool m_resizedOneD = false;
  QRectF m_resizeStart;

  QPointer<QLineEdit> m_textEditor;
  api::ShapePtr m_textShape;
};

}  // namespace dvn::host
