#pragma once

#include <QPainter>
#include <QPointF>

#include "host/render/Scene.h"

namespace dvn::host {

// Where the page lies in a widget: pixels per inch, and the widget point of the page's top-left
// corner. Page coordinates have y up, widget coordinates y down.
struct PageView {
  double zoom = 96;
  QPointF origin;

  QPointF toWidget(render::Point p, double pageHeight) const {
    return {origin.x() + p.x * zoom, origin.y() + (pageHeight - p.y) * zoom};
  }
  render::Point toPage(QPointF p, double pageHeight) const {
    return {(p.x() - origin.x()) / zoom, pageHeight - (p.y() - origin.y()) / zoom};
  }
};

// Paints a scene: the page with its outline and size, then its items bottom first, as the SVG
// output draws them.
void paintScene(QPainter& painter, const render::Scene& scene, const PageView& view);

}  // namespace dvn::host
