/*
 * Asks which kind of shape to make and steers the wizard by it. optShapeTypeClick() is the one
 * place where a choice takes effect: it updates the description, picture and ShapeKind and puts
 * the branch to follow into the wizard's CurrentEvent. Next and a double-click on an option both
 * finish with that event, so a choice must have been made before either; the constructor makes the
 * first.
 */
#include "stackwell/pages/frmSelectType.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frame/Twips.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/pages/PagePicture.h"
#include "stackwell/pages/StackwellPages.h"

namespace dvn::stackwell {

frmSelectType::frmSelectType(StackwellState& state, QWidget* parent)
    : WizardPage(state.wizard, StackwellPageSpec("frmSelectType", 6660, 4455), parent),
      m_state(state) {
  // Needed before optShapeTypeClick() is called below, which shows one of them.
  m_descriptions[0] = Text(200);
  m_descriptions[1] = Text(201);

  auto* question = new QLabel("What type of shape would you like to create?", this);
  question->setObjectName("Label1");
  question->setGeometry(frame::TwipsRect(2160, 240, 4200, 300));

  const char* captions[] = {"&Stackable shape", "&Extendable shape"};
  const char* pictures[] = {":/stackwell/kind-stackable.svg", ":/stackwell/kind-extendable.svg"};
  for (int i = 0; i < 2; ++i) {
    m_options[i] = new QRadioButton(captions[i], this);
    m_options[i]->setObjectName(frame::IndexedName("optShapeType", i));
    m_options[i]->setGeometry(frame::TwipsRect(2400, 720 + i * 420, 2400, 330));
    m_options[i]->installEventFilter(this);
    connect(m_options[i], &QRadioButton::clicked, this, [this, i] { optShapeTypeClick(i); });
    m_pictures[i] = AddPicture(this, frame::IndexedName("imgShapeType", i), pictures[i],
                               QRect(120, 120, 1815, 3375));
  }

  auto* box = new QGroupBox("Description", this);
  box->setObjectName("frmDescription");
  box->setGeometry(frame::TwipsRect(2160, 1680, 4260, 1680));
  m_description = new QLabel(box);
  m_description->setObjectName("lblDescription");
  m_description->setWordWrap(true);
  m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_description->setGeometry(frame::TwipsRect(120, 300, 4020, 1260));

  const auto buttons = addStandardButtons();
  buttons.cmdFinish->setEnabled(false);
  connect(buttons.cmdCancel, &QPushButton::clicked, this, [this] { finish(event::Cancel); });
  connect(buttons.cmdBack, &QPushButton::clicked, this, [this] { finish(event::Back); });
  // The event is read when the button is pressed, not when it is connected, so it follows the
  // latest choice.
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { finish(wizard().CurrentEvent); });

  // Any ShapeKind other than 1 becomes 0, so the index stays inside the two-element arrays; the
  // call also writes it back to the state.
  optShapeTypeClick(m_state.ShapeKind == 1 ? 1 : 0);
  // A shape being reconfigured keeps its kind.
  for (QRadioButton* option : m_options) option->setEnabled(!m_state.ReconfigureShape);
}

void frmSelectType::optShapeTypeClick(int index) {
  m_options[index]->setChecked(true);
  m_description->setText(m_descriptions[index]);
  // Kind 1 leaves by its own branch: the event is 3 for it and 2 for kind 0.
  wizard().CurrentEvent = index == 1 ? event::FirstBranch : event::Next;
  m_state.ShapeKind = static_cast<std::int16_t>(index);
  m_pictures[1 - index]->hide();
  m_pictures[index]->show();
}

bool frmSelectType::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 0; i < 2; ++i) {
      if (watched != m_options[i]) continue;
      // A person's double-click clicked the option first; a synthesised one may not have.
      optShapeTypeClick(i);
      finish(wizard().CurrentEvent);
      // The event ends here, so the option button does not handle it on a page already finished.
      return true;
    }
  }
  return WizardPage::eventFilter(watched, event);
}

}  // namespace dvn::stackwell
