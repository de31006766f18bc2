#pragma once

#include <QByteArray>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace dvn::host {

// Paints a page's SVG, scaled to fit and centred; or a line of text when there is no page.
class PageView : public QWidget {
  Q_OBJECT

 public:
  explicit PageView(QWidget* parent = nullptr);

  void showSvg(const QByteArray& svg);
  void showText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer m_renderer;
  QString m_text;
};

}  // namespace dvn::host
