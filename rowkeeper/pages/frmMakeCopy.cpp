/*
 * Asks whether to edit a copy or the original, and records the answer as a flag in the shared
 * state. No copy is made here. Both answers leave by the same event, so the flag alone carries the
 * choice onward.
 */
#include "frmMakeCopy.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frame/Twips.h"

namespace dvn::rowkeeper {

frmMakeCopy::frmMakeCopy(RowkeeperState& state, QWidget* parent)
    : RowkeeperPage(state.wizard, "frmMakeCopy", 4, true, parent), m_state(state) {
  auto* intro = new QLabel(
      "To avoid replacing original master shapes, choose to  make a copy of your stencil or "
      "drawing before your edit.",
      this);
  intro->setObjectName("Label1");
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  intro->setGeometry(frame::TwipsRect(2280, 240, 4020, 840));

  const char* captions[] = {"Make a &copy to edit", "Edit the &original"};
  for (int i = 0; i < 2; ++i) {
    m_options[i] = new QRadioButton(captions[i], this);
    m_options[i]->setObjectName(frame::IndexedName("optMakeCopy", i));
    m_options[i]->setGeometry(frame::TwipsRect(2520, 1440 + i * 420, 3780, 330));
    // The index is captured by value because the loop variable is gone by the time a button is
    // clicked.
    connect(m_options[i], &QRadioButton::clicked, this, [this, i] { optMakeCopyClick(i); });
  }

  const auto buttons = addRowkeeperButtons();
  buttons.cmdFinish->setEnabled(false);
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { goOn(event::Next); });

  // Restoring the stored choice through the click handler also sets the picture and the event, so
  // an untouched page is already consistent.
  optMakeCopyClick(m_state.ModifyOriginal ? 1 : 0);
}

void frmMakeCopy::optMakeCopyClick(int index) {
  m_options[index]->setChecked(true);
  m_state.ModifyOriginal = index == 1;
  showPicture(index == 1 ? "SCREEN1D" : "SCREEN1C");
  wizard().CurrentEvent = event::Next;
}

}  // namespace dvn::rowkeeper
