#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// Synthesised user input, delivered as a person's would be: focus moves on a press, so the
// focus-out handlers of the control left behind run.
namespace dvn::frame {

void SendClick(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void SendDoubleClick(QWidget* widget, QPoint at);
void SendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types each character of `text` as a key press and release.
void SendText(QWidget* widget, const QString& text);
// Where a person would click a control: inside a radio or check button's clickable area.
QPoint ClickPoint(QWidget* widget);

}  // namespace dvn::frame
