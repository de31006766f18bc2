#include "frame/SystemFont.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace dvn::frame {

QString GetMessageFontName() {
  if (!qGuiApp) return QString();
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString& MessageFontName() {
  static QString name;
  return name;
}

QFont PageFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSizeF(8.25);
  return font;
}

}  // namespace dvn::frame
