/*
 * The renderer's validity alone decides what is painted: showSvg and showText reload it and swap
 * the text, and paintEvent picks the page or the text from isValid.
 */
#include "apps/drawvane/PageView.h"

#include <QPainter>

namespace dvn::host {

PageView::PageView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pageView"));
  setMinimumSize(320, 240);
}

void PageView::showSvg(const QByteArray& svg) {
  m_text.clear();
  m_renderer.load(svg);
  update();
}

void PageView::showText(const QString& text) {
  // Empty data leaves the renderer invalid, which sends paintEvent to the text and drops the page
  // shown before.
  m_renderer.load(QByteArray());
  m_text = text;
  update();
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!m_renderer.isValid()) {
    painter.drawText(rect(), Qt::AlignCenter, m_text);
    return;
  }
  QSizeF size = m_renderer.defaultSize();
  size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
  const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                      size.height());
  m_renderer.render(&painter, target);
}

}  // namespace dvn::host
