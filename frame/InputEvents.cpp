#include "frame/InputEvents.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

namespace dvn::frame {

// QTest delivers its events as spontaneous ones, so the application moves focus on a press
// exactly as for a person's click.
void SendClick(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(widget, Qt::LeftButton, modifiers, at);
}

// A person's double click: a click, then a second press that arrives as the double click.
void SendDoubleClick(QWidget* widget, QPoint at) {
  SendClick(widget, at, Qt::NoModifier);
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
}

void SendText(QWidget* widget, const QString& text) {
  QTest::keyClicks(widget, text);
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
