/*
 * Gives the wizard's pages their common design, optional picture panel, standard buttons and F1
 * help. A derived page passes its name and help context to the constructor, then calls
 * addRowkeeperButtons and connects Next itself. Pages are left through finish, either directly on
 * Cancel or by way of goOn.
 */
#include "RowkeeperPage.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "frame/Help.h"
#include "frame/PagePicture.h"
#include "frame/SystemFont.h"
#include "frame/Twips.h"
#include "frame/dvnInterface.h"
#include "rowkeeper/Texts.h"

// Resources of a static library are registered only when something refers to them.
static void registerRowkeeperResources() {
  // Q_INIT_RESOURCE must not be used inside a namespace, so this function stands outside.
  Q_INIT_RESOURCE(resources);
}

namespace dvn::rowkeeper {
namespace {

constexpr int kPanelLeft = 120;
constexpr int kPanelTop = 120;
constexpr int kPanelWidth = 1935;
constexpr int kPanelHeight = 3495;
constexpr int kPanelBorder = 60;

void registerOnce() {
  // A local static is initialised once, so later calls skip the registration.
  static const bool registered = (registerRowkeeperResources(), true);
  static_cast<void>(registered);
}

}  // namespace

frame::PageDesign RowkeeperPageDesign(const QString& name) {
  frame::PageDesign design;
  design.name = name;
  design.caption = Text(252);
  design.widthTwips = 6480;
  design.heightTwips = 4455;
  design.cancelEvent = event::Cancel;
  design.inTaskBar = true;
  return design;
}

void UseMessageFont(QWidget* box) {
  const QString family = frame::MessageFontName();
  // Without a font name the box keeps its font; otherwise just the family changes and the size
  // stays.
  if (family.isEmpty()) return;
  QFont font = box->font();
  font.setFamily(family);
  box->setFont(font);
}

RowkeeperPage::RowkeeperPage(frame::WizardState& state, const QString& name,
                             std::int32_t helpContext, bool withPicture, QWidget* parent)
    : WizardPage(state, RowkeeperPageDesign(name), parent), m_helpContext(helpContext) {
  if (!withPicture) return;
  auto* panel = new QFrame(this);
  panel->setObjectName("Panel3D1");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setGeometry(frame::TwipsRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight));
  m_picture = new QLabel(panel);
  m_picture->setObjectName("Image1");
  // The picture lies inside the panel with the border on all sides, so its width is 1935 - 2 * 60
  // = 1815 twips and its height 3375.
  m_picture->setGeometry(frame::TwipsRect(
      kPanelBorder, kPanelBorder, kPanelWidth - 2 * kPanelBorder, kPanelHeight - 2 * kPanelBorder));
}

void RowkeeperPage::showPicture(const QString& name) {
  if (!m_picture) return;
  // Has to come before the picture is loaded, or its ":/rowkeeper/" path would not be found.
  registerOnce();
  frame::ShowPicture(m_picture, ":/rowkeeper/" + name);
  m_picture->setProperty("picture", name);
}

void RowkeeperPage::goOn(std::int16_t event) {
  // Resets the shared count before the page finishes. Cancel calls finish directly and leaves the
  // count as it is.
  frame::ActivateBeepCount() = 0;
  finish(event);
}

frame::WizardPage::StandardButtons RowkeeperPage::addRowkeeperButtons() {
  const StandardButtons buttons = addStandardButtons();
  connect(buttons.cmdCancel, &QPushButton::clicked, this, [this] { finish(event::Cancel); });
  connect(buttons.cmdBack, &QPushButton::clicked, this, [this] { goOn(event::Back); });
  return buttons;
}

void RowkeeperPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    frame::ShowHelpTopic(this, m_helpContext, -1, frame::ProgramHelpFile(), windowTitle());
    // Accepting F1 and returning keeps the key from the base class, which gets all other keys.
    event->accept();
    return;
  }
  WizardPage::keyPressEvent(event);
}

}  // namespace dvn::rowkeeper
