/*
 * Compares what the window paints with what the SVG writer produces for the same page. The canvas
 * is grabbed as an image, the SVG is drawn into a second image of the same size at the place where
 * the canvas shows that part of the page, and the two cut-outs are compared pixel by pixel. Small
 * differences are allowed, since two renderers smooth edges and text differently.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <limits>

#include "host/api/Cell.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "host/render/SceneBuilder.h"
#include "host/render/SvgWriter.h"
#include "tests/apps/drawvane/StackBuilding.h"
#include "tests/apps/drawvane/WindowFixture.h"

// The window on a real display draws a page as its SVG output does.
namespace dvn::host::testing {
namespace {

// The SVG output frames the shapes with this margin, in inches.
constexpr double kSvgMargin = 0.25;

struct Difference {
  double mean = 0;       // per channel, 0 to 255
  double different = 0;  // the share of pixels off by more than a quarter
};

// Both images must have the same size and at least one pixel, as the loops follow `a` and the sums
// are divided by its area.
Difference compare(const QImage& a, const QImage& b) {
  double sum = 0;
  long far = 0;
  const long pixels = static_cast<long>(a.width()) * a.height();
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q));
      sum += d / 3.0;
      // The three channels are summed, so the limit is 192 of 765: a sum of 192 does not count,
      // 193 does.
      far += d > 3 * 64;
    }
  }
  return {sum / pixels, static_cast<double>(far) / pixels};
}

// The part of the page the SVG output shows, in page inches: left, bottom, right, top.
QRectF svgArea(const render::Scene& scene) {
  // The bounds start inside out, so the first point sets all four.
  double left = std::numeric_limits<double>::max(), right = -left, bottom = left, top = -left;
  for (const render::Item& item : scene.items) {
    for (const render::Point& p : item.points) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
  }
  // Page heights grow upwards, so the rectangle's top() is the lower page edge and its bottom()
  // the upper one.
  return QRectF(QPointF(left - kSvgMargin, bottom - kSvgMargin),
                QPointF(right + kSvgMargin, top + kSvgMargin));
}

class ScreenshotTest : public WindowTest {};

TEST_F(ScreenshotTest, TheWindowShowsABuiltStackAsItsSvgDoes) {
  const api::ShapePtr source = page->DrawRectangle(2.5, 4.75, 3.5, 5.25);
  source->Cells("FillForegnd")->SetFormula("5");
  const api::ShapePtr stack = BuildVariableStack(app, source, 4);
  page->DrawLine(1, 1, 6, 3)->SetText("a line");
  page->DrawRectangle(4, 7, 6, 8)->SetText("Text");
  // Selection marks appear in the window but not in the SVG, so nothing may be selected.
  engineWindow->DeselectAll();
  refresh();
  canvas()->fitPage();
  QApplication::processEvents();

  const QImage shown = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const render::Scene scene = render::buildScene(*page);
  QSvgRenderer svg(QByteArray::fromStdString(render::writeSvg(scene)));
  ASSERT_TRUE(svg.isValid());
  const QRectF area = svgArea(scene);
  // The upper page edge, area.bottom(), comes first because widget heights grow downwards.
  const QRectF target(canvas()->toWidget({area.left(), area.bottom()}),
                      canvas()->toWidget({area.right(), area.top()}));
  const double ratio = canvas()->devicePixelRatioF();
  // The grab is in device pixels while the canvas answers in logical ones. QRect includes its
  // second corner, hence the -1: edges at 100 and 300 with ratio 2 give pixels 200 to 599, 400
  // across.
  const QRect pixels(
      QPoint(std::lround(target.left() * ratio), std::lround(target.top() * ratio)),
      QPoint(std::lround(target.right() * ratio) - 1, std::lround(target.bottom() * ratio) - 1));
  QImage drawn(shown.size(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    svg.render(&painter, QRectF(pixels));
  }
  const QString folder = QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
  QDir().mkpath(folder);
  // Both images are saved before the checks, so a failed run leaves them to look at.
  shown.save(folder + "/window.png");
  drawn.save(folder + "/svg.png");

  const Difference difference = compare(shown.copy(pixels), drawn.copy(pixels));
  EXPECT_LT(difference.mean, 6) << "see " << folder.toStdString();
  EXPECT_LT(difference.different, 0.01) << "see " << folder.toStdString();
}

}  // namespace
}  // namespace dvn::host::testing
