/*
 * Draws the page, then the items in list order, so later items cover earlier ones. Scene
 * coordinates are inches with y up; points go through PageView::toWidget, and lengths such as the
 * stroke and the shadow are multiplied by the zoom. The pen is set anew for each item, so none
 * inherits the stroke of the one before.
 */
#include "apps/drawvane/ScenePainter.h"

#include <QFont>
#include <QPolygonF>

namespace dvn::host {
namespace {

constexpr double kStrokeWidth = 0.01;  // inches, as in the SVG output
constexpr double kFontSize = 10.0 / 72;
constexpr double kShadow = 0.06;

QColor colourOf(const render::Colour& c) {
  return {c.red, c.green, c.blue};
}

QPen strokePen(double zoom) {
  QPen pen(Qt::black);
  // At zoom 96 the width is 0.96 and is raised to 1 pixel; at 200 it is 2.
  pen.setWidthF(std::max(1.0, kStrokeWidth * zoom));
  return pen;
}

void paintPage(QPainter& painter, const render::Scene& scene, const PageView& view) {
  const QPointF topLeft = view.toWidget({0, scene.pageHeight}, scene.pageHeight);
  const QPointF bottomRight = view.toWidget({scene.pageWidth, 0}, scene.pageHeight);
  const QRectF page(topLeft, bottomRight);
  const double shadow = kShadow * view.zoom;
  painter.fillRect(page.translated(shadow, shadow), QColor(128, 128, 128));
  painter.fillRect(page, Qt::white);
  painter.setPen(QPen(QColor(96, 96, 96), 1));
  painter.drawRect(page);
}

void paintItem(QPainter& painter, const render::Item& item, const render::Scene& scene,
               const PageView& view) {
  QPolygonF points;
  for (const render::Point& p : item.points) points << view.toWidget(p, scene.pageHeight);
  painter.setPen(item.stroke ? strokePen(view.zoom) : QPen(Qt::NoPen));
  switch (item.kind) {
    case render::Item::Kind::Polygon:
      painter.setBrush(item.fill ? QBrush(colourOf(*item.fill)) : QBrush(Qt::NoBrush));
      painter.drawPolygon(points);
      return;
    case render::Item::Kind::Line:
      painter.drawLine(points[0], points[1]);
      return;
    case render::Item::Kind::Text: {
      QFont font = painter.font();
      font.setFamily(QStringLiteral("sans-serif"));
      // At zoom 96 this is 13.33 + 0.5, cut to 13. A pixel size must be above zero, hence the
      // floor of 1.
      font.setPixelSize(std::max(1, static_cast<int>(kFontSize * view.zoom + 0.5)));
      painter.save();
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.translate(points[0]);
      // QPainter turns clockwise for positive angles, so the sign is flipped for a
      // counter-clockwise item angle.
      painter.rotate(-item.angle);
      // A large box centred on the moved origin lets AlignCenter put the text's middle on the
      // point.
      const QRectF box(-5000, -5000, 10000, 10000);
      painter.drawText(box, Qt::AlignCenter, QString::fromStdString(item.text));
      painter.restore();
      return;
    }
  }
}

}  // namespace

void paintScene(QPainter& painter, const render::Scene& scene, const PageView& view) {
  painter.setRenderHint(QPainter::Antialiasing);
  paintPage(painter, scene, view);
  for (const render::Item& item : scene.items) paintItem(painter, item, scene, view);
}

}  // namespace dvn::host
