/*
 * Draws a master into a square, transparent pixmap. An adapter presents the master as a page so
 * that the ordinary scene builder can read its shapes. The scene is then moved and its page
 * resized to fit the shapes, and finally it is scaled and centred in the pixmap.
 */
#include "apps/drawvane/MasterPreview.h"

#include <QPainter>
#include <algorithm>
#include <limits>

#include "apps/drawvane/ScenePainter.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/render/SceneBuilder.h"

namespace dvn::host {
namespace {

constexpr double kMarginInches = 0.1;

// The master as a page whose shapes are the master's, for the scene builder.
class MasterPage : public api::Page {
 public:
  // Only a reference is kept, so the master must outlive the page.
  explicit MasterPage(api::Master& master) : m_master(master) {}
  std::uint64_t Key() override { return m_master.Key(); }
  std::string Name() override { return m_master.Name(); }
  api::ShapesPtr Shapes() override { return m_master.Shapes(); }
  api::ShapePtr DrawRectangle(double, double, double, double) override { return refuse(); }
  api::ShapePtr DrawLine(double, double, double, double) override { return refuse(); }
  api::ShapePtr Drop(const api::MasterPtr&, double, double) override { return refuse(); }

 private:
  // The scene is built by reading alone; the drawing calls that Page demands throw instead of
  // changing the master.
  static api::ShapePtr refuse() {
    throw api::HostError(api::ErrorCode::BadArgument, "a master preview draws nothing");
  }
  api::Master& m_master;
};

// Moves the scene so that its shapes' box, with a margin, is the page.
void fitPage(render::Scene& scene) {
  // The box starts inside out, so the first point sets all four sides.
  double left = std::numeric_limits<double>::max(), bottom = left;
  double right = std::numeric_limits<double>::lowest(), top = right;
  for (const render::Item& item : scene.items) {
    for (const render::Point& p : item.points) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
  }
  // Without points the box is still inside out; zeroing it gives a page of 0.2 by 0.2, which keeps
  // the zoom's divisor above zero.
  if (left > right) left = right = bottom = top = 0;
  // For a box from x = 2 to x = 5, dx is -1.9: the shapes then start at 0.1 and the page is 3.2
  // wide.
  const double dx = kMarginInches - left;
  const double dy = kMarginInches - bottom;
  for (render::Item& item : scene.items) {
    for (render::Point& p : item.points) p = {p.x + dx, p.y + dy};
  }
  scene.pageWidth = right - left + 2 * kMarginInches;
  scene.pageHeight = top - bottom + 2 * kMarginInches;
}

}  // namespace

QPixmap MasterPreview(api::Master& master, int size) {
  MasterPage page(master);
  render::Scene scene = render::buildScene(page);
  fitPage(scene);
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  PageView view;
  // The longer side fills the pixmap less 8 pixels, so size must be above 8. With size 64 and a
  // page of 3.2 by 1.2, the zoom is 17.5, the drawing 56 by 21 pixels and the origin (4, 21.5).
  view.zoom = (size - 8) / std::max(scene.pageWidth, scene.pageHeight);
  view.origin =
      QPointF((size - scene.pageWidth * view.zoom) / 2, (size - scene.pageHeight * view.zoom) / 2);
  paintScene(painter, scene, view);
  return pixmap;
}

}  // namespace dvn::host
