/*
 * Finds visible layout mistakes by walking a window's widget tree and comparing geometry, text
 * sizes and Alt-letters. LayoutFaults selects each tab in turn and runs both collectors on what is
 * then shown, adding to one list. collectFaults works level by level and calls itself for
 * children, while collectMnemonicFaults looks at all levels at once, since an Alt-letter applies
 * to the whole window.
 */
#include "tests/frame/LayoutFaults.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QTabWidget>

namespace dvn::testing {
namespace {

constexpr int kCaptionMargin = 8;  // pixels a caption needs beside its text in a button

// What is wrong with the visible controls of `parent`'s own level: a control reaching out of
// its parent, two siblings overlapping, a caption wider or taller than its control.
void collectFaults(const QWidget& parent, const QString& where, QStringList& faults) {
  QList<const QWidget*> shown;
  for (const QObject* object : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    // Child windows are placed on their own and do not take part in this layout. isVisibleTo asks
    // whether the widget would show if the parent did, so the window itself need not be on screen.
    if (!widget || widget->isWindow() || !widget->isVisibleTo(&parent)) continue;
    if (widget->objectName().startsWith("qt_")) continue;  // a composite control's own parts
    shown << widget;
  }
  for (const QWidget* widget : shown) {
    const QString name = where + "/" + widget->objectName();
    if (!parent.rect().contains(widget->geometry())) faults << name + " reaches out of its parent";
    if (const auto* label = qobject_cast<const QLabel*>(widget);
        label && label->pixmap().isNull() && !label->text().isEmpty()) {
      // A wrapped label adapts to its width, so only the height it needs at that width is
      // compared; the 0 makes the width test pass.
      const QSize needed = label->wordWrap()
                               ? QSize(0, label->heightForWidth(label->contentsRect().width()))
                               : label->sizeHint();
      if (needed.width() > label->width() || needed.height() > label->height()) {
        faults << name + " clips its text";
      }
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->text().isEmpty()) {
      const QFontMetrics metrics(button->font());
      // The mnemonic mark takes no room on the button. A caption 50 pixels wide then needs a
      // button of at least 58.
      const QString caption = QString(button->text()).remove('&');
      if (metrics.horizontalAdvance(caption) + kCaptionMargin > button->width() ||
          metrics.height() > button->height()) {
        faults << name + " clips its caption";
      }
    }
    for (const QWidget* other : shown) {
      // Comparing the pointers reports each pair once and keeps a widget from being compared with
      // itself. Controls that merely touch do not intersect.
      if (other > widget && widget->geometry().intersects(other->geometry()) &&
          widget->parentWidget() == other->parentWidget()) {
        faults << name + " overlaps " + other->objectName();
      }
    }
    // The inner widgets of combo boxes and lists are laid out by Qt, so they are not examined.
    if (!qobject_cast<const QComboBox*>(widget) && !qobject_cast<const QListWidget*>(widget)) {
      collectFaults(*widget, name, faults);
    }
  }
}

// The letter after a single '&' of a caption; none when it has no mnemonic.
QChar mnemonic(const QString& caption) {
  // A doubled '&' is a literal one, so the search resumes behind both. In "R&&D &Go" it passes the
  // pair at 1 and 2, finds the mark at 5 and returns 'g'. A trailing '&' ends the loop.
  for (qsizetype i = caption.indexOf('&'); i >= 0 && i + 1 < caption.size();
       i = caption.indexOf('&', i + 2)) {
    if (caption[i + 1] != '&') return caption[i + 1].toLower();
  }
  return {};
}

// Alt-letters of the shown controls that two controls share or that lead nowhere.
void collectMnemonicFaults(const QWidget& window, const QString& where, QStringList& faults) {
  QMap<QChar, QString> owners;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    // Pages of unselected tabs are hidden, so two tabs may use the same letter without a fault.
    if (!widget->isVisibleTo(&window)) continue;
    QChar letter;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      letter = mnemonic(button->text());
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      letter = mnemonic(label->text());
      if (!letter.isNull() && !label->buddy()) {
        faults << where + "/" + label->objectName() + " has an Alt-letter but no buddy";
      }
    }
    if (letter.isNull()) continue;
    if (owners.contains(letter)) {
      faults << where + ": " + owners[letter] + " and " + widget->objectName() + " share Alt+" +
                    letter;
    }
    // The latest owner replaces the earlier one, so a third control with the same letter is
    // reported together with the second.
    owners[letter] = widget->objectName();
  }
}

}  // namespace

QStringList LayoutFaults(QWidget& window) {
  QStringList faults;
  const auto check = [&](const QString& where) {
    collectFaults(window, where, faults);
    collectMnemonicFaults(window, where, faults);
  };
  if (auto* tabs = window.findChild<QTabWidget*>()) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
      // Must come before the check, because only the current page's controls count as shown.
      // Controls outside the tabs are checked again for every tab.
      tabs->setCurrentIndex(tab);
      check(window.objectName() + "[" + tabs->tabText(tab) + "]");
    }
    tabs->setCurrentIndex(0);
  } else {
    check(window.objectName());
  }
  return faults;
}

}  // namespace dvn::testing
