/*
 * Gives the dialogs a common way to show messages, centre themselves and add labels laid out in
 * twips.
 */
#include "rowkeeper/dialogs/DialogTools.h"

#include <QLabel>
#include <QWidget>

#include "frame/MessageBox.h"
#include "frame/Twips.h"
#include "frame/dvnInterface.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kProgramName = 252;
constexpr int kLabelHeight = 255;

}  // namespace

void ShowDialogMessage(const QString& text) {
  frame::ShowMessage(text, frame::msg::Exclamation, Text(kProgramName));
}

// Without an owner the dialog stays where it is. An owner at left 100 and 800 wide puts a dialog
// 300 wide at 350.
void CentreOver(QWidget* dialog, const QWidget* owner) {
  if (!owner) return;
  const QRect frame = owner->frameGeometry();
  dialog->move(frame.left() + (frame.width() - dialog->width()) / 2,
               frame.top() + (frame.height() - dialog->height()) / 2);
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                 int width, QWidget* buddy) {
  // The parent owns the label and deletes it.
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(frame::TwipsRect(left, top, width, kLabelHeight));
  if (buddy) label->setBuddy(buddy);
  return label;
}

}  // namespace dvn::rowkeeper
