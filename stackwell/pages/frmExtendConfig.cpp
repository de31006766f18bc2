/*
 * Runs the options page of an extendable shape, keeping the option buttons, the state and the
 * preview in step. A click on a type or alignment button writes the state first and then calls
 * showCombination(), which derives the picture, the description and the enabled boxes from that
 * state. Spacing texts reach the state when a box is left or Next is pressed, while the preview
 * reads them straight from the boxes. The constructor depends on order: frames, preview source and
 * texts must exist before the two option handlers are called to show the stored choices.
 */
#include "stackwell/pages/frmExtendConfig.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/Twips.h"
#include "frame/dvnLocal.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/build/SpacingUse.h"
#include "stackwell/pages/BoxFocus.h"
#include "stackwell/pages/NumberBoxes.h"
#include "stackwell/pages/PagePicture.h"
#include "stackwell/pages/StackwellPages.h"
#include "stackwell/preview/ExtendPreview.h"
#include "stackwell/preview/PreviewPicture.h"
#include "stackwell/preview/StackPreview.h"

namespace dvn::stackwell {
namespace {

QString decimalSymbol() {
  return frame::UserSeparators().decimalSymbol;
}

QRadioButton* addOption(QWidget* box, const QString& name, int index, const QString& caption,
                        const QRect& twips) {
  auto* option = new QRadioButton(caption, box);
  option->setObjectName(frame::IndexedName(name, index));
  option->setGeometry(frame::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
  return option;
}

}  // namespace

frmExtendConfig::frmExtendConfig(StackwellState& state, QWidget* parent)
    : WizardPage(state.wizard, StackwellPageSpec("frmExtendConfig", 6660, 4455), parent),
      m_state(state) {
  auto* heading = new QLabel("Extendable shape options:", this);
  heading->setObjectName("Label1");
  heading->setGeometry(frame::TwipsRect(2160, 120, 4260, 255));
  // The order has to match the index showCombination() works out: direction first, then number of
  // pieces.
  const char* pictures[] = {"imgHoriz2", "imgHoriz3", "imgVert2", "imgVert3"};
  const char* files[] = {"extend-horizontal-2", "extend-horizontal-3", "extend-vertical-2",
                         "extend-vertical-3"};
  for (int i = 0; i < 4; ++i)
    m_pictures[i] = AddPicture(this, pictures[i], QString(":/stackwell/%1.svg").arg(files[i]),
                               QRect(120, 120, 1815, 3375));
  // Set before the option handlers run below, because previewShown() asks it whether picture or
  // preview is to be seen.
  m_source = ExtendPreviewSource(m_state);
  m_preview = new PreviewPicture(this);
  m_preview->setGeometry(frame::TwipsRect(120, 120, 1815, 3375));
  buildTypeFrame();
  buildAlignmentFrame();
  buildSpacingFrame();
  buildMiddleFrame();

  const auto buttons = addStandardButtons();
  connect(buttons.cmdCancel, &QPushButton::clicked, this, [this] { finish(event::Cancel); });
  connect(buttons.cmdBack, &QPushButton::clicked, this, [this] { finish(event::Back); });
  WireNextAndFinish(buttons.cmdNext, buttons.cmdFinish, m_state.ReconfigureShape != nullptr,
                    [this] { cmdNextClick(); });

  m_twoVertical = Text(202) + Text(203);
  m_twoHorizontal = Text(202) + Text(204);
  m_three = Text(205) + Text(206);
  // A stored value other than 0 or 1 is ignored by its handler, which leaves the first button as
  // checked by the build method.
  optAlignmentClick(m_state.ExtendAlignment);
  optShapeTypeClick(m_state.ExtendShapeType);
  m_offset1->setText(m_state.Offset1Text);
  m_offset2->setText(m_state.Offset2Text);
  // Connected after the boxes are filled, so that filling them schedules nothing; the one call
  // below covers both texts.
  for (QLineEdit* box : {m_offset1, m_offset2})
    connect(box, &QLineEdit::textChanged, this, [this] { schedulePreview(); });
  schedulePreview();
  m_preview->draw();
  wizard().CurrentEvent = event::Next;
}

void frmExtendConfig::buildTypeFrame() {
  auto* box = new QGroupBox("Type", this);
  box->setObjectName("fraType");
  box->setGeometry(frame::TwipsRect(2160, 420, 4260, 1140));
  m_types[0] = addOption(box, "optShapeType", 0, "&2-Piece", QRect(120, 300, 1200, 300));
  m_types[1] = addOption(box, "optShapeType", 1, "&3-Piece", QRect(120, 660, 1200, 300));
  // setChecked() does not emit clicked, so this start value leaves the state untouched.
  m_types[0]->setChecked(true);
  for (int i = 0; i < 2; ++i)
    connect(m_types[i], &QRadioButton::clicked, this, [this, i] { optShapeTypeClick(i); });
  m_description = new QLabel(box);
  m_description->setObjectName("lblDescription");
  m_description->setWordWrap(true);
  m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_description->setGeometry(frame::TwipsRect(1440, 270, 2700, 780));
}

void frmExtendConfig::buildAlignmentFrame() {
  auto* box = new QGroupBox("Alignment", this);
  box->setObjectName("fraAlignment");
  box->setGeometry(frame::TwipsRect(2160, 1620, 2040, 1020));
  m_alignments[0] = addOption(box, "optAlignment", 0, "Hori&zontal", QRect(120, 300, 1800, 300));
  m_alignments[1] = addOption(box, "optAlignment", 1, "&Vertical", QRect(120, 630, 1800, 300));
  m_alignments[0]->setChecked(true);
  for (int i = 0; i < 2; ++i)
    connect(m_alignments[i], &QRadioButton::clicked, this, [this, i] { optAlignmentClick(i); });
}

void frmExtendConfig::buildSpacingFrame() {
  auto* box = new QGroupBox("Spacing between shapes", this);
  box->setObjectName("fraSpacing");
  box->setGeometry(frame::TwipsRect(4320, 1620, 2100, 1020));
  // Gives back the label too, since optAlignmentClick() writes its caption anew for each
  // direction.
  const auto addRow = [box](const QString& name, int top, QLabel*& label) {
    auto* edit = new QLineEdit(box);
    edit->setObjectName("txt" + name);
    edit->setGeometry(frame::TwipsRect(960, top, 1020, 300));
    label = new QLabel(box);
    label->setObjectName("lbl" + name);
    label->setGeometry(frame::TwipsRect(120, top + 30, 840, 255));
    label->setBuddy(edit);
    UseMessageFont(edit);
    return edit;
  };
  m_offset1 = addRow("Offset1", 270, m_offset1Label);
  m_offset2 = addRow("Offset2", 630, m_offset2Label);
  new BoxFocus(m_offset1, [this] { storeOffset1(); });
  new BoxFocus(m_offset2, [this] { storeOffset2(); });
}

// How a three-piece shape's middle fills the room between the ends: stretched, or whole copies
// at its own length, packed from the start or spread evenly.
void frmExtendConfig::buildMiddleFrame() {
  auto* box = new QGroupBox("Middle piece", this);
  box->setObjectName("fraMiddle");
  box->setGeometry(frame::TwipsRect(2160, 2700, 4260, 660));
  const char* captions[] = {"Str&etch", "T&ile", "S&pace"};
  // The buttons start at 120, 1500 and 2880 twips; the last ends at 4140, inside the frame's 4260.
  for (int i = 0; i < 3; ++i) {
    m_middles[i] =
        addOption(box, "optMiddle", i, captions[i], QRect(120 + i * 1380, 270, 1260, 300));
    connect(m_middles[i], &QRadioButton::clicked, this, [this, i] {
      m_state.ExtendMiddle = static_cast<std::int16_t>(i);
      schedulePreview();
    });
  }
  // A stored value outside 0 to 2, say 5, checks the first button and is itself left as it is.
  const int chosen = m_state.ExtendMiddle;
  m_middles[chosen >= 0 && chosen < 3 ? chosen : 0]->setChecked(true);
}

// Also called by the constructor to show the stored direction. The pictures are all hidden first,
// as showCombination() touches just one of them; the state is set before that call because it
// reads the state, not the buttons.
void frmExtendConfig::optAlignmentClick(int index) {
  if (index != 0 && index != 1) return;
  for (auto* picture : m_pictures) picture->hide();
  m_alignments[index]->setChecked(true);
  m_state.ExtendAlignment = static_cast<std::int16_t>(index);
  m_offset1Label->setText(index == 1 ? Text(77) : Text(91));
  m_offset2Label->setText(index == 1 ? Text(78) : Text(92));
  showCombination();
}

void frmExtendConfig::optShapeTypeClick(int index) {
  if (index != 0 && index != 1) return;
  for (auto* picture : m_pictures) picture->hide();
  m_types[index]->setChecked(true);
  m_state.ExtendShapeType = static_cast<std::int16_t>(index);
  showCombination();
}

void frmExtendConfig::showCombination() {
  // Picture index: vertical adds 2 and three pieces add 1, so a vertical three-piece shape takes 2
  // + 1 = 3, the last entry of m_pictures.
  const bool three = m_state.ExtendShapeType != 0;
  const bool vertical = m_state.ExtendAlignment != 0;
  // The preview takes the picture's place once the pieces are known.
  m_pictures[(vertical ? 2 : 0) + (three ? 1 : 0)]->setVisible(!previewShown());
  m_preview->setVisible(previewShown());
  m_description->setText(three ? m_three : vertical ? m_twoVertical : m_twoHorizontal);
  // A spacing the combination does not use is greyed, but its text stays for when it is used
  // again.
  m_offset1->setEnabled(UsesFirstSpacing(m_state));
  m_offset2->setEnabled(UsesSecondSpacing(m_state));
  // A shape being reconfigured keeps its pieces, so their count.
  for (auto* middle : m_middles) middle->setEnabled(three);
  for (auto* type : m_types) type->setEnabled(!m_state.ReconfigureShape);
  schedulePreview();
}

// Reads the spacings from the boxes, not from the state, so the preview follows typing before the
// box is left; a length that cannot be read counts as 0.
ExtendChoice frmExtendConfig::choice() const {
  return {.threePieces = m_state.ExtendShapeType != 0,
          .vertical = m_state.ExtendAlignment != 0,
          .middle = m_state.ExtendMiddle,
          .offset1 = PreviewLength(m_offset1->text(), decimalSymbol()).value_or(0),
          .offset2 = PreviewLength(m_offset2->text(), decimalSymbol()).value_or(0)};
}

bool frmExtendConfig::previewShown() const {
  // m_source is tested first, as it may be empty and must not be dereferenced then.
  return m_source && CanPreview(*m_source, choice());
}

void frmExtendConfig::schedulePreview() {
  if (previewShown()) m_preview->schedule(ExtendPreview(*m_source, choice()));
}

// The state gets the completed text and the box is not rewritten here: "2" is stored as "2 in.",
// while "5 mm" stays as typed.
void frmExtendConfig::storeOffset1() {
  m_state.Offset1Text = LengthSetting(m_offset1->text(), decimalSymbol());
}

void frmExtendConfig::storeOffset2() {
  m_state.Offset2Text = LengthSetting(m_offset2->text(), decimalSymbol());
}

void frmExtendConfig::cmdNextClick() {
  // Enter presses the default button without taking the focus from a box: that box is left all the
  // same.
  if (m_offset1->hasFocus()) storeOffset1();
  if (m_offset2->hasFocus()) storeOffset2();
  // A disabled box's text is no part of the shape: it is kept, not tested.
  for (auto* box : {m_offset1, m_offset2}) {
    // Looks at the leading number whatever the unit: "1000 mm" is refused, "999 in." passes. The
    // focus goes back to the refused box and the page stays open.
    if (box->isEnabled() && SpacingTooLarge(box->text())) {
      ShowPageMessage(Text(245));
      box->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  finish(event::Next);
}

}  // namespace dvn::stackwell
