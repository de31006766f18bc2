/*
 * Runs the options page of a stack, keeping buttons, boxes, wizard state and preview in step. Type
 * and alignment go into the state at a click, the two lengths when their box is left or Next is
 * pressed, and the shape count when Next or Back accepts it. Each change also calls
 * schedulePreview(), which reads the boxes as they stand. The constructor builds the widgets and
 * the preview source before it calls the option handlers, since these use both.
 */
#include "stackwell/pages/frmStackConfig.h"
#include "stackwell/preview/PreviewPicture.h"
#include "stackwell/preview/StackPreview.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/Help.h"
#include "frame/Twips.h"
#include "frame/dvnLocal.h"
#include "stackwell/JoinedMessages.h"
#include "stackwell/NumberedTexts.h"
#include "stackwell/pages/BoxFocus.h"
#include "stackwell/pages/NumberBoxes.h"
#include "stackwell/pages/PagePicture.h"
#include "stackwell/pages/StackwellPages.h"

namespace dvn::stackwell {
namespace {

// The label's name swaps the three-letter prefix: "txtSpacing" gives "lblSpacing". As the label's
// buddy, the box gets the focus from the caption's shortcut key.
QLineEdit* addBox(QWidget* page, const QString& name, const QString& caption, int top) {
  auto* box = new QLineEdit(page);
  box->setObjectName(name);
  box->setGeometry(frame::TwipsRect(4680, top, 1260, 300));
  auto* label = new QLabel(caption, page);
  label->setObjectName("lbl" + name.mid(3));
  label->setGeometry(frame::TwipsRect(2160, top + 30, 2460, 255));
  label->setBuddy(box);
  UseMessageFont(box);
  return box;
}

QString decimalSymbol() {
  return frame::UserSeparators().decimalSymbol;
}

}  // namespace

frmStackConfig::frmStackConfig(StackwellState& state, QWidget* parent)
    : WizardPage(state.wizard, StackwellPageSpec("frmStackConfig", 6660, 4455), parent),
      m_state(state) {
  m_descriptions[0] = Text(207);
  m_descriptions[1] = Text(208);
  auto* heading = new QLabel("Stackable shape options:", this);
  heading->setObjectName("Label1");
  heading->setGeometry(frame::TwipsRect(2160, 120, 4260, 255));
  buildTypeFrame();
  buildAlignmentFrame();
  buildBoxes();
  // Must be known before optAlignmentClick() runs: with pieces to draw the preview is seen,
  // without them the alignment picture.
  m_source = PreviewSource(m_state);
  m_preview = new PreviewPicture(this);
  m_preview->setGeometry(frame::TwipsRect(120, 120, 1815, 3375));
  m_preview->setVisible(!m_source.empty());

  auto* moreInfo = new QPushButton("&More Info", this);
  moreInfo->setObjectName("cmdMoreInfo");
  moreInfo->setGeometry(frame::TwipsRect(120, 3960, 1095, 375));
  connect(moreInfo, &QPushButton::clicked, this,
          [this] { frame::ShowWizardHelp(this, 1, -1, windowTitle()); });

  const auto buttons = addStandardButtons();
  connect(buttons.cmdCancel, &QPushButton::clicked, this, [this] { finish(event::Cancel); });
  connect(buttons.cmdBack, &QPushButton::clicked, this, [this] { cmdBackClick(); });
  WireNextAndFinish(buttons.cmdNext, buttons.cmdFinish, m_state.ReconfigureShape != nullptr,
                    [this] { cmdNextClick(); });

  // The handlers put the stored choices on the page and ignore a value other than 0 or 1. They run
  // before the boxes are filled, so the call after the connections gives the preview its real
  // texts.
  optStackedTypeClick(m_state.stackType);
  optAlignmentClick(m_state.stackAlignment);
  // A stack being reconfigured keeps its kind and alignment.
  const bool free = !m_state.ReconfigureShape;
  for (QPushButton* type : m_types) type->setEnabled(free);
  for (QRadioButton* alignment : m_alignments) alignment->setEnabled(free);
  m_shapeNum->setText(QString::number(m_state.stackCount));
  m_spacing->setText(m_state.stackSpacing);
  m_scattering->setText(m_state.stackScattering);
  for (QLineEdit* box : {m_shapeNum, m_spacing, m_scattering})
    connect(box, &QLineEdit::textChanged, this, [this] { schedulePreview(); });
  schedulePreview();
  m_preview->draw();
  wizard().CurrentEvent = event::Next;
}

void frmStackConfig::schedulePreview() {
  if (m_source.empty()) return;
  PreviewLayout layout;
  // A count that ShapeCount() refuses, such as 60, leaves the preview at the last stored count; a
  // length that cannot be read counts as 0.
  layout.count = ShapeCount(m_shapeNum->text(), decimalSymbol()).value_or(m_state.stackCount);
  layout.spacing = PreviewLength(m_spacing->text(), decimalSymbol()).value_or(0);
  layout.scattering = PreviewLength(m_scattering->text(), decimalSymbol()).value_or(0);
  layout.vertical = m_state.stackAlignment != 0;
  layout.variable = m_state.stackType == 0;
  m_preview->schedule(StackPreview(m_source, layout));
}

void frmStackConfig::buildTypeFrame() {
  auto* box = new QGroupBox("Type", this);
  box->setObjectName("fraType");
  box->setGeometry(frame::TwipsRect(2160, 420, 4260, 1200));
  const char* captions[] = {"&Vario shape", "&Fixed shape"};
  for (int i = 0; i < 2; ++i) {
    m_types[i] = new QPushButton(captions[i], box);
    m_types[i]->setObjectName(frame::IndexedName("optStackedType", i));
    m_types[i]->setCheckable(true);
    // These are push buttons, which do not exclude each other by themselves as radio buttons do.
    m_types[i]->setAutoExclusive(true);
    // Without this, Enter on a focused type button in a dialog would press it in place of the
    // default button.
    m_types[i]->setAutoDefault(false);
    m_types[i]->setGeometry(frame::TwipsRect(120, 270 + i * 450, 1320, 390));
    connect(m_types[i], &QPushButton::clicked, this, [this, i] { optStackedTypeClick(i); });
  }
  m_description = new QLabel(box);
  m_description->setObjectName("lblDescription");
  m_description->setWordWrap(true);
  m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_description->setGeometry(frame::TwipsRect(1560, 270, 2580, 840));
}

void frmStackConfig::buildAlignmentFrame() {
  auto* box = new QGroupBox("Alignment", this);
  box->setObjectName("fraAlignment");
  box->setGeometry(frame::TwipsRect(2160, 1680, 4260, 660));
  const char* captions[] = {"Hori&zontal", "&Vertical"};
  const char* pictures[] = {":/stackwell/align-horizontal.svg", ":/stackwell/align-vertical.svg"};
  for (int i = 0; i < 2; ++i) {
    m_alignments[i] = new QRadioButton(captions[i], box);
    m_alignments[i]->setObjectName(frame::IndexedName("optAlignment", i));
    m_alignments[i]->setGeometry(frame::TwipsRect(120 + i * 2040, 270, 1800, 300));
    connect(m_alignments[i], &QRadioButton::clicked, this, [this, i] { optAlignmentClick(i); });
    // The pictures belong to the page, not to the group box, as they lie to its left.
    m_pictures[i] = AddPicture(this, frame::IndexedName("imgAlign", i), pictures[i],
                               QRect(120, 120, 1815, 3375));
  }
  m_alignments[0]->setChecked(true);
}

void frmStackConfig::buildBoxes() {
  m_shapeNum = addBox(this, "txtShapeNum", "N&umber of shapes:", 2430);
  // Keeps typing to two characters; 51 to 99 still fit, so ShapeCount() has to refuse them.
  m_shapeNum->setMaxLength(2);
  m_spacing = addBox(this, "txtSpacing", "Sp&acing between shapes:", 2790);
  m_scattering = addBox(this, "txtScattering", "&Offset:", 3150);
  // No store callback for the count: cmdNextClick() and cmdBackClick() write it after checking it.
  new BoxFocus(m_shapeNum);
  new BoxFocus(m_spacing, [this] { storeSpacing(); });
  new BoxFocus(m_scattering, [this] { storeScattering(); });
}

void frmStackConfig::optStackedTypeClick(int index) {
  if (index != 0 && index != 1) return;
  m_types[index]->setChecked(true);
  m_description->setText(m_descriptions[index]);
  m_state.stackType = static_cast<std::int16_t>(index);
  schedulePreview();
}

void frmStackConfig::optAlignmentClick(int index) {
  if (index != 0 && index != 1) return;
  m_alignments[index]->setChecked(true);
  m_state.stackAlignment = static_cast<std::int16_t>(index);
  m_pictures[1 - index]->hide();
  // The preview takes the alignment picture's place.
  m_pictures[index]->setVisible(m_source.empty());
  schedulePreview();
}

// The state gets the completed text: "2" is stored as "2 in.", while a text with its own unit is
// kept.
void frmStackConfig::storeSpacing() {
  m_state.stackSpacing = LengthSetting(m_spacing->text(), decimalSymbol());
}

void frmStackConfig::storeScattering() {
  m_state.stackScattering = LengthSetting(m_scattering->text(), decimalSymbol());
}

// Returns nothing, so a caller can `return refuse(...)` and leave in one statement, with the page
// open and the focus in the box to correct.
void frmStackConfig::refuse(const QString& message, QLineEdit* box) {
  ShowPageMessage(message);
  box->setFocus(Qt::OtherFocusReason);
}

void frmStackConfig::cmdNextClick() {
  // Enter presses the default button without taking the focus from a box: that box is left all the
  // same.
  if (m_spacing->hasFocus()) storeSpacing();
  if (m_scattering->hasFocus()) storeScattering();
  const auto count = ShapeCount(m_shapeNum->text(), decimalSymbol());
  // The boxes are checked from top to bottom and the first that fails stops the rest. Emptiness
  // comes before size, because an empty text reads as 0 and would pass SpacingTooLarge().
  if (!count) return refuse(Text(112), m_shapeNum);
  if (m_spacing->text().isEmpty()) return refuse(LoadedTexts().noSpacing, m_spacing);
  if (SpacingTooLarge(m_spacing->text())) return refuse(Text(245), m_spacing);
  if (m_scattering->text().isEmpty()) return refuse(LoadedTexts().noOffset, m_scattering);
  if (SpacingTooLarge(m_scattering->text())) return refuse(Text(245), m_scattering);
  // Stored last, so a refused page leaves the old count in the state.
  m_state.stackCount = *count;
  finish(event::Next);
}

// Back keeps the count and so tests it as Next does: 60 stops it. The lengths are not tested on
// this way out.
void frmStackConfig::cmdBackClick() {
  const auto count = ShapeCount(m_shapeNum->text(), decimalSymbol());
  if (!count) return refuse(Text(112), m_shapeNum);
  m_state.stackCount = *count;
  finish(event::Back);
}

}  // namespace dvn::stackwell
