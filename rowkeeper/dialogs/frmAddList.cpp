/*
 * Asks for one line of text and appends it to the two list boxes handed to the constructor, which
 * still belong to the caller. OK, or Enter through the default button, refuses empty text with a
 * message and keeps the dialog open; other text goes into both boxes before the dialog closes.
 * Cancel closes it with both boxes untouched.
 */
#include "rowkeeper/dialogs/frmAddList.h"

#include <QLineEdit>
#include <QPushButton>

#include "frame/SystemFont.h"
#include "frame/Twips.h"
#include "rowkeeper/Texts.h"
#include "rowkeeper/dialogs/DialogTools.h"
#include "rowkeeper/formats/ListBoxes.h"
#include "rowkeeper/pages/RowkeeperPage.h"

namespace dvn::rowkeeper {
namespace {

constexpr int kEmptyItem = 234;

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int top) {
  auto* cmd = new QPushButton(caption, parent);
  cmd->setObjectName(name);
  cmd->setGeometry(frame::TwipsRect(3720, top, 1095, 345));
  return cmd;
}

}  // namespace

frmAddList::frmAddList(QListWidget* items, QComboBox* values, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      m_items(items),
      m_values(values) {
  setObjectName("frmAddList");
  setWindowTitle("Add To List");
  setFont(frame::PageFont());
  setFixedSize(frame::TwipsToPixels(4995), frame::TwipsToPixels(1290));
  m_txtList = new QLineEdit(this);
  m_txtList->setObjectName("txtList");
  m_txtList->setGeometry(frame::TwipsRect(120, 480, 3435, 315));
  UseMessageFont(m_txtList);
  AddLabel(this, "lblList", "Enter list item:", 120, 180, 3435, m_txtList);
  auto* cmdOK = button(this, "cmdOK", "OK", 120);
  cmdOK->setDefault(true);
  auto* cmdCancel = button(this, "cmdCancel", "Cancel", 600);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOKClick(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  CentreOver(this, owner);
}

void frmAddList::cmdOKClick() {
  // Text made of blanks is not empty and passes this check, since nothing is trimmed here.
  if (m_txtList->text().isEmpty()) {
    ShowDialogMessage(Text(kEmptyItem));
    m_txtList->setFocus();
    return;
  }
  // The caller gets nothing back but the dialog result; the new item reaches it through these two
  // shared widgets.
  AppendListItem(m_items, m_values, m_txtList->text());
  accept();
}

}  // namespace dvn::rowkeeper
