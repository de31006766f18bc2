/*
 * Finds the controls a script names and drives them with synthetic clicks, keys and focus changes.
 * FindControl makes sure that a control can be used, and the functions for tabs and entries then
 * check that its type fits. Entries are chosen by row number: RowsOfTexts or RowsOfIndexes yields
 * the rows, and SelectEntries applies them to a combo box or an item view. What cannot be done is
 * thrown by Fail as a ScriptFailure.
 */
#include "frame/UiScriptControls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "frame/InputEvents.h"

namespace dvn::frame {
namespace {

// The tab page a hidden control lies on when another page of its tab control is shown.
QString otherTab(const QWidget* control) {
  // Climbs through the control's ancestors. QTabWidget keeps its pages in an inner stacked widget,
  // so a page's tab control is its grandparent; indexOf gives -1 for a widget that is not a page.
  for (const QWidget* child = control; child && child->parentWidget();
       child = child->parentWidget()) {
    auto* tabs = qobject_cast<const QTabWidget*>(child->parentWidget()->parentWidget());
    const int index = tabs ? tabs->indexOf(const_cast<QWidget*>(child)) : -1;
    if (index >= 0 && index != tabs->currentIndex()) {
      return QString(" (on tab \"%1\" of \"%2\")")
          .arg(tabs->tabText(index).remove('&'), tabs->objectName());
    }
  }
  return QString();
}

QStringList entryTexts(QWidget* control) {
  QStringList texts;
  auto* view = qobject_cast<QAbstractItemView*>(control);
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  } else if (view && view->model()) {
    const QAbstractItemModel* model = view->model();
    for (int i = 0; i < model->rowCount(view->rootIndex()); ++i) {
      // Only column 0 below the view's root index is read, the same cells that selectInList
      // clicks, so row numbers agree between the two.
      texts << model->index(i, 0, view->rootIndex()).data().toString();
    }
  } else if (!view) {
    Fail(QString("control \"%1\" is not a list or combo box").arg(control->objectName()));
  }
  return texts;
}

void checkRows(const QWidget* control, const QList<int>& rows, int count) {
  for (const int row : rows) {
    // Rows count from 0: with 3 entries, 2 passes and 3 fails.
    if (row >= count) {
      Fail(QString("\"%1\" has no entry %2 (%3 entries)")
               .arg(control->objectName())
               .arg(row)
               .arg(count));
    }
  }
}

void selectInCombo(QComboBox* combo, const QList<int>& rows) {
  if (rows.size() > 1) Fail("a combo box shows one entry");
  checkRows(combo, rows, combo->count());
  // No rows become index -1, which leaves the combo box without a current entry.
  const int row = rows.isEmpty() ? -1 : rows.first();
  combo->setFocus(Qt::MouseFocusReason);  // as a person's click on the box: the focus moves first
  combo->setCurrentIndex(row);
  if (row >= 0) {
    // setCurrentIndex does not emit the activated signals, which Qt keeps for a user's choice.
    // They are emitted here so that slots connected to them run.
    emit combo->activated(row);
    emit combo->textActivated(combo->itemText(row));
  }
}

void selectInList(QAbstractItemView* view, const QList<int>& rows) {
  const QAbstractItemModel* model = view->model();
  checkRows(view, rows, model ? model->rowCount(view->rootIndex()) : 0);
  if (rows.size() > 1 && view->selectionMode() == QAbstractItemView::SingleSelection) {
    Fail(QString("\"%1\" selects one entry only").arg(view->objectName()));
  }
  if (rows.isEmpty()) return view->clearSelection();
  view->setFocus(Qt::MouseFocusReason);
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const QModelIndex index = model->index(rows[i], 0, view->rootIndex());
    // An entry outside the visible area is scrolled in first; otherwise the click position could
    // lie outside the viewport.
    view->scrollTo(index);
    // In a list with extended selection the plain first click replaces the old selection and Ctrl
    // adds to it: rows 0,2 become a click on 0 and a Ctrl+click on 2.
    const Qt::KeyboardModifiers modifiers = i == 0 ? Qt::NoModifier : Qt::ControlModifier;
    SendClick(view->viewport(), view->visualRect(index).center(), modifiers);
  }
}

}  // namespace

void Fail(const QString& message) {
  throw ScriptFailure(message.toStdString());
}

QString Describe(const QWidget* window) {
  if (!window) return "no window is active";
  return QString("the active window is \"%1\" (%2)")
      .arg(window->objectName(), window->windowTitle());
}

QWidget* FindControl(QWidget* window, const QString& name) {
  // The search covers all descendants, hidden ones included, so the checks below can tell a
  // missing control from a hidden or disabled one.
  QWidget* control = window->findChild<QWidget*>(name);
  if (!control) Fail(QString("control \"%1\" not found; %2").arg(name, Describe(window)));
  if (!control->isVisible())
    Fail(QString("control \"%1\" is hidden%2").arg(name, otherTab(control)));
  if (!control->isEnabled()) Fail(QString("control \"%1\" is disabled").arg(name));
  return control;
}

void TypeInto(QWidget* control, const QString& text) {
  control->setFocus(Qt::TabFocusReason);
  // The focus may land on another widget, such as a focus proxy, so the keys go to whichever
  // widget has it. The control itself gets them when none has.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : control;
  SendKey(target, Qt::Key_A, Qt::ControlModifier);
  // Typing replaces the selected text, but an empty text types nothing, so the selection is
  // deleted by key.
  if (text.isEmpty()) {
    SendKey(target, Qt::Key_Delete);
  } else {
    SendText(target, text);
  }
}

// A person clicks the tab's label, found by its index or its text without the "&" mnemonic.
void ChooseTab(QWidget* control, const QString& tab) {
  auto* tabs = qobject_cast<QTabWidget*>(control);
  if (!tabs) Fail(QString("control \"%1\" is not a tab control").arg(control->objectName()));
  bool isIndex = false;
  // A number is taken as a 0-based index: "2" means the third tab, even if some tab is labelled 2.
  int index = tab.toInt(&isIndex);
  if (!isIndex) {
    index = -1;
    for (int i = 0; i < tabs->count() && index < 0; ++i) {
      if (tabs->tabText(i).remove('&').compare(tab, Qt::CaseInsensitive) == 0) index = i;
    }
  }
  if (index < 0 || index >= tabs->count()) {
    Fail(QString("\"%1\" has no tab \"%2\"").arg(tabs->objectName(), tab));
  }
  if (!tabs->isTabEnabled(index)) Fail(QString("tab \"%1\" is disabled").arg(tab));
  QTabBar* bar = tabs->tabBar();
  SendClick(bar, bar->tabRect(index).center());
}

QList<int> RowsOfIndexes(const QString& list) {
  QList<int> rows;
  if (list != "none") {
    for (const QString& row : list.split(',')) rows << row.toInt();
  }
  return rows;
}

// The first entry of each text, compared exactly.
QList<int> RowsOfTexts(QWidget* control, const QStringList& wanted) {
  const QStringList texts = entryTexts(control);
  QList<int> rows;
  for (const QString& text : wanted) {
    // Among equal texts only the first can be reached: in A, B, A the text A gives row 0, and the
    // last one needs its index, 2.
    const qsizetype row = texts.indexOf(text);
    if (row < 0) {
      Fail(QString("\"%1\" has no entry \"%2\"; it lists: %3")
               .arg(control->objectName(), text, texts.join(" | ")));
    }
    rows << static_cast<int>(row);
  }
  return rows;
}

void SelectEntries(QWidget* control, const QList<int>& rows) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) return selectInCombo(combo, rows);
  if (auto* view = qobject_cast<QAbstractItemView*>(control)) return selectInList(view, rows);
  Fail(QString("control \"%1\" is not a list or combo box").arg(control->objectName()));
}

}  // namespace dvn::frame
