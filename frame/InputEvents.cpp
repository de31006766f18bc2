#include "frame/InputEvents.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace dvn::frame {
namespace {

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(type, at, widget->mapTo(widget->window(), at), widget->mapToGlobal(at),
                    Qt::LeftButton, buttons, modifiers);
  QApplication::sendEvent(widget, &event);
}

void press(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers,
           QEvent::Type type = QEvent::MouseButtonPress) {
  sendMouse(widget, type, at, Qt::LeftButton, modifiers);
}

void release(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers) {
  sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
}

}  // namespace

void SendClick(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers) {
  press(widget, at, modifiers);
  release(widget, at, modifiers);
}

void SendDoubleClick(QWidget* widget, QPoint at) {
  SendClick(widget, at);
  press(widget, at, Qt::NoModifier, QEvent::MouseButtonDblClick);
  release(widget, at, Qt::NoModifier);
}

void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &up);
}

void SendText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    const int key = c == '\n' || c == '\r' ? Qt::Key_Return : Qt::Key_unknown;
    SendKey(widget, key, Qt::NoModifier, QString(c));
  }
}

QPoint ClickPoint(QWidget* widget) {
  QStyle::SubElement area;
  if (qobject_cast<QRadioButton*>(widget)) {
    area = QStyle::SE_RadioButtonClickRect;
  } else if (qobject_cast<QCheckBox*>(widget)) {
    area = QStyle::SE_CheckBoxClickRect;
  } else {
    return widget->rect().center();
  }
  QStyleOptionButton option;
  option.initFrom(widget);
  return widget->style()->subElementRect(area, &option, widget).center();
}

}  // namespace dvn::frame
