/*
 * Builds the closing page of the wizard, where the user confirms that the shapes should be
 * updated. It stores nothing itself and applies nothing: pressing Finish just ends the page with
 * an event for the wizard to act on.
 */
#include "frmFinish.h"

#include <QLabel>
#include <QPushButton>

#include "frame/Twips.h"

namespace dvn::rowkeeper {

frmFinish::frmFinish(RowkeeperState& state, QWidget* parent)
    : RowkeeperPage(state.wizard, "frmFinish", 11, true, parent) {
  showPicture("SCREEN4");

  auto* done = new QLabel("You are now finished editing custom properties.", this);
  done->setObjectName("Label1");
  done->setWordWrap(true);
  done->setGeometry(frame::TwipsRect(2280, 240, 4020, 600));
  auto* hint = new QLabel("Click 'Finish' to update your shapes.", this);
  hint->setObjectName("Label2");
  hint->setGeometry(frame::TwipsRect(2280, 1020, 4020, 300));

  const auto buttons = addRowkeeperButtons();
  // Finish is the way forward here, so Next is disabled and gives up the default, which lets Enter
  // press Finish.
  buttons.cmdNext->setEnabled(false);
  buttons.cmdNext->setDefault(false);
  buttons.cmdFinish->setDefault(true);
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { goOn(event::Next); });
  connect(buttons.cmdFinish, &QPushButton::clicked, this, [this] { finish(event::Next); });
}

}  // namespace dvn::rowkeeper
