/*
 * Builds the common part of a wizard page and closes it. Size, title and the close-box event come
 * from the PageDesign, while the position comes from the shared WizardState. Closing runs through
 * done(), which writes the position back, so the next page built on the same state opens where
 * this one stood. finish() and the close box both store CurrentEvent before that.
 */
#include "frame/WizardPage.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

#include "frame/SystemFont.h"
#include "frame/Twips.h"

namespace dvn::frame {
namespace {

// Button sizes and gaps are in twips, like the sizes in PageDesign.
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kMargin = 120;
constexpr int kCancelGap = 240;

QPushButton* makeButton(QWidget* page, const QString& name, const QString& caption, int left,
                        int top) {
  auto* button = new QPushButton(caption, page);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, top, kButtonWidth, kButtonHeight));
  return button;
}

Qt::WindowFlags pageFlags(bool inTaskBar) {
  // A tool window stays out of the task bar.
  return (inTaskBar ? Qt::Dialog : Qt::Tool) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

}  // namespace

QString IndexedName(const QString& name, int index) {
  return QString("%1(%2)").arg(name).arg(index);
}

WizardPage::WizardPage(WizardState& state, const PageDesign& design, QWidget* parent)
    : QDialog(parent, pageFlags(design.inTaskBar)), m_state(state), m_design(design) {
  setObjectName(design.name);
  setWindowTitle(design.caption);
  setFont(PageFont());
  setFixedSize(TwipsToPixels(design.widthTwips), TwipsToPixels(design.heightTwips));
  move(TwipsToPixels(state.PageLeft), TwipsToPixels(state.PageTop));
}

// The event must be stored before done(), because done() ends exec() and the caller may read it at
// once.
void WizardPage::finish(std::int16_t event) {
  m_state.CurrentEvent = event;
  done(QDialog::Accepted);
}

// The position is read before QDialog::done() hides the page, and is stored in twips, the unit the
// constructor converts from.
void WizardPage::done(int result) {
  m_state.PageTop = static_cast<std::int16_t>(PixelsToTwips(pos().y()));
  m_state.PageLeft = static_cast<std::int16_t>(PixelsToTwips(pos().x()));
  QDialog::done(result);
}

WizardPage::StandardButtons WizardPage::addStandardButtons() {
  // Positions are worked out leftwards from the right edge. With a width of 7200, Finish starts at
  // 5865, Next at 4530, Back at 3315 and Cancel at 1860, so Back and Next touch.
  const int width = m_design.widthTwips;
  const int top = m_design.heightTwips - kMargin - kButtonHeight;
  const int finishLeft = width - kMargin - kButtonWidth;
  const int nextLeft = finishLeft - kMargin - kButtonWidth;
  const int backLeft = nextLeft - kButtonWidth;
  const int cancelLeft = backLeft - kCancelGap - kButtonWidth;

  StandardButtons buttons;
  buttons.separator = new QFrame(this);
  buttons.separator->setObjectName("linSeparator");
  buttons.separator->setFrameShape(QFrame::HLine);
  buttons.separator->setFrameShadow(QFrame::Sunken);
  buttons.separator->setGeometry(TwipsRect(kMargin, top - kMargin - 30, width - 2 * kMargin, 30));
  buttons.cmdCancel = makeButton(this, "cmdCancel", "Cancel", cancelLeft, top);
  buttons.cmdBack = makeButton(this, "cmdBack", "< &Back", backLeft, top);
  buttons.cmdNext = makeButton(this, "cmdNext", "&Next >", nextLeft, top);
  buttons.cmdFinish = makeButton(this, "cmdFinish", "&Finish", finishLeft, top);
  buttons.cmdNext->setDefault(true);
  setCancelButton(buttons.cmdCancel);
  return buttons;
}

void WizardPage::setCancelButton(QPushButton* button) {
  m_cancelButton = button;
}

// An override must still set CurrentEvent, since closeEvent() closes the page right after this
// call.
void WizardPage::onCloseBox() {
  m_state.CurrentEvent = m_design.cancelEvent;
}

void WizardPage::closeEvent(QCloseEvent* event) {
  // Pages close themselves through done(), which sends no close event: this is the close box.
  onCloseBox();
  event->accept();
  done(QDialog::Rejected);
}

void WizardPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (m_cancelButton && m_cancelButton->isEnabled() && m_cancelButton->isVisible()) {
      m_cancelButton->click();
    }
    // Escape is consumed even when no Cancel button can be clicked. Otherwise QDialog would reject
    // the page and leave CurrentEvent unchanged.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace dvn::frame
