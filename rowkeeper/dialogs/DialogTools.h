#pragma once

#include <QString>

class QLabel;
class QWidget;

// Small conventions shared by Rowkeeper's dialogs.
namespace dvn::rowkeeper {

// A message with the exclamation icon and an OK button, titled with the program's name.
void ShowDialogMessage(const QString& text);
// Places the dialog over the middle of `owner`.
void CentreOver(QWidget* dialog, const QWidget* owner);
// A label at a place given in twips; `buddy` takes the focus of its mnemonic.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                 int width, QWidget* buddy = nullptr);

}  // namespace dvn::rowkeeper
