/*
 * Runs the build of the chosen shape behind a progress bar and turns a build that did not succeed
 * into the event the wizard goes on with. The first show queues runBuild, which gives a builder
 * the shared state and this page as the Progress to report to. Cancel and the close box leave
 * their mark in CancelRequested, which runBuild reads once the builder has returned.
 */
#include "stackwell/pages/frmWorking.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>
#include <exception>
#include <utility>

#include "frame/ProgramTitle.h"
#include "frame/Twips.h"
#include "frame/dvnInterface.h"
#include "stackwell/build/BuildExtendable.h"
#include "stackwell/build/BuildStack.h"
#include "stackwell/pages/StackwellPages.h"
#include "stackwell/reconfigure/ExtendRewrite.h"
#include "stackwell/reconfigure/StackRewrite.h"

namespace dvn::stackwell {

Builders ProductBuilders() {
  return {BuildStack, BuildExtendable, ReconfigureStack, ReconfigureExtendable};
}

frmWorking::frmWorking(StackwellState& state, Builders builders, QWidget* parent)
    : WizardPage(state.wizard, StackwellPageSpec("frmWorking", 4650, 1695), parent),
      m_state(state),
      m_builders(std::move(builders)) {
  frame::MakeTopmost(this);
  frame::EnableActivateEvent();
  auto* status = new QLabel("Creating shape...", this);
  status->setObjectName("lblStatus");
  status->setGeometry(frame::TwipsRect(120, 120, 4290, 255));
  m_bar = new QProgressBar(this);
  m_bar->setObjectName("prgWorking");
  m_bar->setTextVisible(false);
  m_bar->setGeometry(frame::TwipsRect(120, 450, 4290, 300));
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("cmdCancel");
  cancel->setGeometry(frame::TwipsRect(3240, 870, 1170, 375));
  setCancelButton(cancel);
  connect(cancel, &QPushButton::clicked, this, [this] { cancelBuild(); });
}

void frmWorking::setMaximum(int maximum) {
  m_bar->setMaximum(maximum);
}

void frmWorking::setValue(double value) {
  // The exact value is kept beside the bar's whole number, so fractional steps are not lost: 0.4,
  // 0.8 and 1.2 show as 0, 1 and 1.
  m_value = value;
  m_bar->setValue(static_cast<int>(std::lround(value)));
}

void frmWorking::showEvent(QShowEvent* event) {
  WizardPage::showEvent(event);
  // A page can be shown again after it was hidden; the flag keeps the build to one run.
  if (m_started) return;
  m_started = true;
  // Runs once the page's own event loop turns, so that the page paints and Cancel works.
  QMetaObject::invokeMethod(this, &frmWorking::runBuild, Qt::QueuedConnection);
}

void frmWorking::resizeEvent(QResizeEvent* event) {
  WizardPage::resizeEvent(event);
  frame::ActivateProgramWindow();
}

void frmWorking::onCloseBox() {
  WizardPage::onCloseBox();
  m_state.CancelRequested = -1;
}

void frmWorking::cancelBuild() {
  // Set before finish, so that a build that returns without success afterwards counts as
  // cancelled, not as failed.
  m_state.CancelRequested = -1;
  finish(event::Cancel);
}

void frmWorking::runBuild() {
  const bool extendable = m_state.ShapeKind == 1;
  const auto& build = extendable ? m_builders.extendable : m_builders.stack;
  bool built = false;
  try {
    built = build && build(m_state, *this);
  } catch (const std::exception&) {
    built = false;  // the builders report their own failures; anything else is a failed build
  }
  if (!built) {
    // Cancelling wins over failure, and a failure's branch tells the kind of shape. A successful
    // build leaves CurrentEvent as it stands.
    wizard().CurrentEvent = m_state.CancelRequested ? event::Cancel
                            : extendable            ? event::SecondBranch
                                                    : event::FirstBranch;
  }
  // After a Cancel click finish has already been called, so a page no longer on view is not
  // finished again.
  if (isVisible()) finish(wizard().CurrentEvent);
}

}  // namespace dvn::stackwell
