#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

class QWidget;

// What a UI script does to a page's controls, as a person's input would; a line that cannot be
// played throws ScriptFailure with the reason.
namespace dvn::frame {

struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
[[noreturn]] void Fail(const QString& message);

// "the active window is "frmFirst" (Sample)", for messages.
QString Describe(const QWidget* window);
// The named control of the window; it must be visible and enabled.
QWidget* FindControl(QWidget* window, const QString& name);
// Selects the box's text and types over it; an empty text empties it.
void TypeInto(QWidget* control, const QString& text);
// Clicks the tab of a tab control given by its index or its caption without "&".
void ChooseTab(QWidget* control, const QString& tab);
// "0,2" or "none".
QList<int> RowsOfIndexes(const QString& list);
// The first entry of each text in a list or combo box, compared exactly.
QList<int> RowsOfTexts(QWidget* control, const QStringList& texts);
// Chooses the entries of a list or combo box as clicks would.
void SelectEntries(QWidget* control, const QList<int>& rows);

}  // namespace dvn::frame
