/*
 * Reads the desktop's general font through Qt and keeps a font name in the current FrameContext.
 */
#include "frame/SystemFont.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "frame/FrameContext.h"
namespace dvn::frame {

QString GetMessageFontName() {
  // The font query needs a GUI application object; without one the name is empty.
  if (!qGuiApp) return QString();
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

namespace {

// The message font's part of the frame's state.
struct MessageFont {
  QString name;
};

}  // namespace

QString& MessageFontName() {
  return FrameContext::current().part<MessageFont>().name;
}

QFont PageFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSizeF(8.25);
  return font;
}

}  // namespace dvn::frame
