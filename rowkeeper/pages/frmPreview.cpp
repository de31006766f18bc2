/*
 * Asks whether to see the preview lists and sets the event that Next will send. Choosing the
 * second option also unlocks Finish, which ends the page with a finish request in the wizard
 * state.
 */
#include "frmPreview.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frame/Twips.h"

namespace dvn::rowkeeper {

frmPreview::frmPreview(RowkeeperState& state, QWidget* parent)
    : RowkeeperPage(state.wizard, "frmPreview", 9, true, parent), m_state(state) {
  auto* question = new QLabel(
      "Would you like to preview the custom properties you've added and removed from each "
      "master?",
      this);
  question->setObjectName("Label1");
  question->setWordWrap(true);
  question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  question->setGeometry(frame::TwipsRect(2280, 240, 4020, 840));

  const char* captions[] = {"&Preview add/remove lists", "&Don't show preview"};
  for (int i = 0; i < 2; ++i) {
    m_options[i] = new QRadioButton(captions[i], this);
    m_options[i]->setObjectName(frame::IndexedName("optPreview", i));
    m_options[i]->setGeometry(frame::TwipsRect(2520, 1440 + i * 420, 3780, 330));
    connect(m_options[i], &QRadioButton::clicked, this, [this, i] { optPreviewClick(i); });
  }

  const auto buttons = addRowkeeperButtons();
  m_finish = buttons.cmdFinish;
  m_finish->setEnabled(false);
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { goOn(wizard().CurrentEvent); });
  connect(m_finish, &QPushButton::clicked, this, [this] {
    // Next can leave with Branch as well, so this flag is what marks a press of Finish. It is set
    // before finish ends the page.
    wizard().FinishRequested = -1;
    finish(event::Branch);
  });

  // Must come after m_finish is set, because the handler enables that button for option 1.
  optPreviewClick(m_state.ShowPreview ? 1 : 0);
}

void frmPreview::optPreviewClick(int index) {
  m_options[index]->setChecked(true);
  // True goes with option 1, captioned "Don't show preview"; the constructor reads the flag back
  // the same way.
  m_state.ShowPreview = index == 1;
  showPicture(index == 1 ? "SCREEN1G" : "SCREEN1F");
  wizard().CurrentEvent = index == 1 ? event::Branch : event::Next;
  // Once offered, Finish stays offered.
  if (index == 1) m_finish->setEnabled(true);
}

}  // namespace dvn::rowkeeper
