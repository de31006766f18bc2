/*
 * Lets a user pick a shape in the host while the page floats above it. The constructor builds the
 * page and sends both confirming buttons to confirm(), which checks the selection and then either
 * shows a message and stays open, or records the piece and finishes with the event RecordPiece
 * chose. Host activation events are held off from the constructor until done() lets them through.
 */
#include "stackwell/pages/SelectShapePage.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "frame/Twips.h"
#include "frame/dvnInterface.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/pages/StackwellPages.h"

namespace dvn::stackwell {

SelectShapePage::SelectShapePage(StackwellState& state, const QString& name, PiecePage piece,
                                 QWidget* parent)
    : WizardPage(state.wizard, StackwellPageSpec(name, 5295, 1590), parent),
      m_state(state),
      m_piece(piece) {
  frame::MakeTopmost(this);
  frame::DisableActivateEvent();
  m_description = new QLabel(this);
  m_description->setObjectName("lblDescription");
  m_description->setGeometry(frame::TwipsRect(120, 120, 5055, 300));

  const auto buttons = addStandardButtons();
  m_confirm = {buttons.cmdNext, buttons.cmdFinish};
  // The page is narrower than the row of four buttons with its gap: Cancel goes to the edge.
  buttons.cmdCancel->move(frame::TwipsToPixels(120), buttons.cmdCancel->y());
  connect(buttons.cmdCancel, &QPushButton::clicked, this, [this] { finish(event::Cancel); });
  connect(buttons.cmdBack, &QPushButton::clicked, this, [this] { finish(event::Back); });
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cmdFinish, &QPushButton::clicked, this, [this] { confirm(); });
}

void SelectShapePage::done(int result) {
  WizardPage::done(result);
  frame::EnableActivateEvent();
}

void SelectShapePage::setDescription(const QString& text) {
  m_description->setText(text);
}

// Leaves exactly one of the pair enabled and default, so Enter presses that one; both lead to
// confirm(), so the choice does not affect what gets recorded.
void SelectShapePage::preferButton(QPushButton* on, QPushButton* off) {
  off->setEnabled(false);
  off->setDefault(false);
  on->setEnabled(true);
  on->setDefault(true);
}

void SelectShapePage::confirm() {
  const PieceCheck check = CheckPieceSelection(m_piece, m_state);
  // Tested before the message, since an unavailable host sets the cancel event, while a failed
  // selection leaves the event alone and can be tried again.
  if (!check.hostAvailable) {
    ShowPageMessage(check.message);
    wizard().CurrentEvent = event::Cancel;
    return;
  }
  if (!check.message.isEmpty()) {
    ShowPageMessage(check.message);
    // The message box put back an enabled activation event.
    frame::DisableActivateEvent();
    return;
  }
  finish(RecordPiece(m_piece, check, m_state));
}

}  // namespace dvn::stackwell
