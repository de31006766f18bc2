/*
 * Picks one shape's paint items out of a scene of the whole page, and paints a given scene into a
 * label. The two halves are joined by the caller, since nothing here hands the picked items to the
 * label. The label keeps the scene it was given last, and a one-shot timer or a direct call turns
 * that scene into SVG text and then into a pixmap.
 */
#include "stackwell/preview/PreviewPicture.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>
#include <optional>
#include <utility>

#include "frame/dvnInterface.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "host/render/SceneBuilder.h"
#include "host/render/SvgWriter.h"
#include "stackwell/reconfigure/BuiltStack.h"

namespace dvn::stackwell {
namespace {

constexpr int kDelayMs = 250;

// The shape whose picture is repeated, and whether it lies inside a group.
api::ShapePtr SourceShape(const StackwellState& state, bool& member) {
  // A stack's base lies inside its group, so PreviewSource must match it by shapeId and not by
  // topShapeId.
  member = static_cast<bool>(state.ReconfigureShape);
  if (state.ReconfigureShape) {
    const std::optional<BuiltStack> stack = ReadBuiltStack(state.ReconfigureShape);
    return stack ? stack->base : nullptr;
  }
  const api::WindowPtr window = frame::HostApp() ? frame::HostApp()->ActiveWindow() : nullptr;
  if (!window || window->Selection()->Count() == 0) return nullptr;
  return window->Selection()->Item(1);
}

}  // namespace

std::vector<render::Item> PreviewSource(const StackwellState& state) {
  try {
    bool member = false;
    const api::ShapePtr shape = SourceShape(state, member);
    const api::PagePtr page = state.ReconfigurePage ? state.ReconfigurePage
                              : frame::HostApp()    ? frame::HostApp()->ActivePage()
                                                    : nullptr;
    if (!shape || !page) return {};
    const int id = shape->ID();
    std::vector<render::Item> items;
    for (render::Item& item : render::buildScene(*page).items)
      if ((member ? item.shapeId : item.topShapeId) == id) items.push_back(std::move(item));
    return items;
  } catch (const std::exception&) {
    return {};
  }
}

PreviewPicture::PreviewPicture(QWidget* parent) : QLabel(parent), m_timer(new QTimer(this)) {
  setObjectName("imgPreview");
  setAlignment(Qt::AlignCenter);
  m_timer->setSingleShot(true);
  m_timer->setInterval(kDelayMs);
  connect(m_timer, &QTimer::timeout, this, &PreviewPicture::draw);
}

void PreviewPicture::schedule(render::Scene scene) {
  m_scene = std::move(scene);
  // Starting a running timer restarts it, so changes less than 250 ms apart end in one drawing.
  m_timer->start();
}

void PreviewPicture::draw() {
  // A direct call also cancels the pending timeout, which would only draw the same scene again.
  m_timer->stop();
  QSvgRenderer svg(QByteArray::fromStdString(render::writeSvg(m_scene)));
  QPixmap picture(size());
  picture.fill(Qt::white);
  QPainter painter(&picture);
  QSizeF drawn = svg.defaultSize();
  // A 200 by 100 picture in a 100 by 100 label becomes 100 by 50 and starts 25 down.
  drawn.scale(size(), Qt::KeepAspectRatio);
  svg.render(
      &painter,
      QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn));
  painter.end();
  setPixmap(picture);
}

}  // namespace dvn::stackwell
