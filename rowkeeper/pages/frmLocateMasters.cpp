/*
 * Asks where the masters to edit are and turns the answer into a document type and a wizard event.
 * Each option goes through one handler, which keeps the checked button, the state, the event and
 * the picture in step; Next then sends the event last set. The active drawing is offered only when
 * the host has a document open.
 */
#include "frmLocateMasters.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

#include "frame/ProgramTitle.h"
#include "frame/Twips.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Documents.h"

namespace dvn::rowkeeper {
namespace {

// Indexed by DocumentType: 0 stencil, 1 another drawing, 2 active drawing.
const char* const kPictures[] = {"SCREEN1A", "SCREEN3", "SCREEN2"};

}  // namespace

bool HostHasDocuments() {
  try {
    // A new attach would replace the connection that holds the activation event.
    if (!frame::IsHostAlive() && !frame::dwaGetGIO()) return false;
    return frame::HostApp()->Documents()->Count() > 0;
  } catch (const std::exception&) {
    // A failing host counts as having no documents, so the page still opens, with the active
    // drawing disabled.
    return false;
  }
}

frmLocateMasters::frmLocateMasters(RowkeeperState& state, QWidget* parent)
    : RowkeeperPage(state.wizard, "frmLocateMasters", 2, true, parent), m_state(state) {
  wizard().CurrentEvent = event::Cancel;

  auto* intro = new QLabel(
      "The Rowkeeper adds new data fields to or deletes existing data fields from selected "
      "master shapes.",
      this);
  intro->setObjectName("Label2");
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  intro->setGeometry(frame::TwipsRect(2280, 240, 4020, 840));

  auto* question = new QLabel("Edit the custom properties for:", this);
  question->setObjectName("Label1");
  question->setGeometry(frame::TwipsRect(2280, 1260, 4020, 300));

  // Top to bottom: the stencil, the active drawing, another drawing.
  const std::pair<int, const char*> options[] = {{0, "Shapes in a &stencil"},
                                                 {2, "Shapes in the &active drawing"},
                                                 {1, "Shapes in another Drawvane &drawing"}};
  // Rows are placed at 1680, 2100 and 2520 twips. The option's index is its DocumentType and not
  // its row, so m_options[2] is the middle button.
  int top = 1680;
  for (const auto& [index, caption] : options) {
    auto* option = new QRadioButton(caption, this);
    option->setObjectName(frame::IndexedName("optMasterLoc", index));
    option->setGeometry(frame::TwipsRect(2520, top, 3780, 330));
    connect(option, &QRadioButton::clicked, this, [this, i = index] { optMasterLocClick(i); });
    m_options[index] = option;
    top += 420;
  }

  const auto buttons = addRowkeeperButtons();
  buttons.cmdBack->setEnabled(false);
  buttons.cmdFinish->setEnabled(false);
  // CurrentEvent is read at the click, not when the button is wired, so the latest choice decides
  // the route.
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { goOn(wizard().CurrentEvent); });

  if (!HostHasDocuments()) {
    m_options[2]->setEnabled(false);
    m_state.DocumentType = 0;
  }
  // A stored type outside 0 to 2 falls back to the stencil, which keeps the index into m_options
  // and kPictures valid.
  const int chosen =
      m_state.DocumentType >= 0 && m_state.DocumentType <= 2 ? m_state.DocumentType : 0;
  optMasterLocClick(chosen);
}

void frmLocateMasters::optMasterLocClick(int index) {
  // setChecked does not emit clicked, so calling this from the constructor or from a click does
  // not call it again.
  m_options[index]->setChecked(true);
  m_state.DocumentType = static_cast<std::int16_t>(index);
  wizard().CurrentEvent = index == 2 ? event::Branch : event::Next;
  showPicture(kPictures[index]);
}

void frmLocateMasters::resizeEvent(QResizeEvent* event) {
  // Qt also sends a resize event when a widget is first shown, so the activation happens as the
  // page opens too.
  RowkeeperPage::resizeEvent(event);
  frame::ActivateProgramWindow();
}

}  // namespace dvn::rowkeeper
