#pragma once

#include <QMenu>
#include <functional>

#include "host/api/Handles.h"

namespace dvn::host {

// A shape's right-click menu: the entries of its action rows (section 240), each running its
// action as the user choosing it, "Reconfigure..." for a built stack, then "Properties...".
// `changed` runs after either.
class ShapeContextMenu : public QMenu {
  Q_OBJECT

 public:
  // Throws HostError when the shape's actions cannot be read.
  ShapeContextMenu(api::ApplicationPtr app, api::DocumentPtr document, api::ShapePtr shape,
                   std::function<void(const QString&)> report, std::function<void()> changed,
                   QWidget* parent = nullptr);

  // The entry with this text, without its "&"; null when there is none.
  QAction* entry(const QString& text) const;

 private:
  void addActionRows();
  // "Reconfigure..." of a stack Stackwell built, when Stackwell is installed beside the host.
  void addReconfigure();
  void choose(int row);

  api::ApplicationPtr m_app;
  api::DocumentPtr m_document;
  api::ShapePtr m_shape;
  std::function<void(const QString&)> m_report;
  std::function<void()> m_changed;
};

}  // namespace dvn::host

namespace dvn::host {

class Canvas;
class Desktop;

// The right-click menu of the shape under `at` (canvas coordinates), which becomes the
// selection; nothing where there is no shape.
void OpenShapeMenu(Desktop& desktop, Canvas& canvas, const api::DocumentPtr& document, QPoint at,
                   const std::function<void(const QString&)>& report);
// The property dialog of the first selected shape.
void EditSelectedProperties(Desktop& desktop, Canvas& canvas, const api::DocumentPtr& document,
                            const std::function<void(const QString&)>& report);

}  // namespace dvn::host
