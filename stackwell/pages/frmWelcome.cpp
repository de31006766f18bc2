/*
 * Lays out the wizard's opening page from a picture, two texts and the standard buttons, and
 * passes a click on Next or Cancel to the wizard as the page's closing event.
 */
#include "stackwell/pages/frmWelcome.h"

#include <QLabel>
#include <QPushButton>

#include "frame/ProgramTitle.h"
#include "frame/Twips.h"
#include "stackwell/pages/PagePicture.h"
#include "stackwell/pages/StackwellPages.h"

namespace dvn::stackwell {

frmWelcome::frmWelcome(StackwellState& state, QWidget* parent)
    : WizardPage(state.wizard, StackwellPageSpec("frmWelcome", 6660, 4455, true), parent) {
  AddPicture(this, "imgWelcome", ":/stackwell/welcome.svg", QRect(120, 120, 1815, 3375));

  auto* intro = new QLabel(
      "The Stackwell creates extendable or stackable shapes that you can use in charts and "
      "graphs. ",
      this);
  intro->setObjectName("Label2");
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  intro->setGeometry(frame::TwipsRect(2160, 240, 4200, 1200));

  auto* next = new QLabel(" Click Next to continue.", this);
  next->setObjectName("Label1");
  // The text above ends at 240 + 1200 = 1440, so this one starts 120 twips below it and has to
  // move if that one grows.
  next->setGeometry(frame::TwipsRect(2160, 1560, 4200, 300));

  // Back and Finish get no handler on this page, so they are disabled rather than left to take
  // clicks that do nothing.
  const auto buttons = addStandardButtons();
  buttons.cmdBack->setEnabled(false);
  buttons.cmdFinish->setEnabled(false);
  connect(buttons.cmdCancel, &QPushButton::clicked, this, [this] { finish(event::Cancel); });
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { finish(event::Next); });
}

void frmWelcome::resizeEvent(QResizeEvent* event) {
  WizardPage::resizeEvent(event);
  frame::ActivateProgramWindow();
}

}  // namespace dvn::stackwell
