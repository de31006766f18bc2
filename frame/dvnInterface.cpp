/*
 * Manages the host's activation event and the calls that depend on it. The event, its sink, the
 * host version and the beep count sit in one ActivateState held by the current FrameContext.
 * Installing asks the host for advice on activation, and the routines that change the event first
 * check that the host answers and the event still exists. ShowMessage() removes the event around a
 * message box and puts it back.
 */
#include "frame/dvnInterface.h"

#include <QWidget>
#include <QWindow>
#include <exception>

#include "frame/FrameContext.h"
#include "frame/MessageBox.h"
#include "frame/ProgramTitle.h"
#include "frame/dvnAppActEvtSink.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Events.h"
#include "host/api/HostError.h"

namespace dvn::frame {
namespace {

constexpr std::int16_t kDone = 1;
constexpr std::int16_t kFailed = 2;
constexpr std::int16_t kNoHost = 3;
constexpr std::int16_t kNoEvent = 4;

// The activate event's part of the frame's state.
struct ActivateState {
  api::EventListPtr list;
  api::EventPtr event;
  std::shared_ptr<dvnAppActEvtSink> sink;
  double hostVersion = 0;
  std::int16_t beeps = 0;
};

ActivateState& activate() {
  return FrameContext::current().part<ActivateState>();
}

api::EventListPtr& HostEventList() {
  return activate().list;
}

// The checks shared by the routines that change the installed event.
template <typename Change>
std::int16_t changeActivateEvent(Change change) {
  // The host is checked first, so a dead host gives 3 rather than 4, although its event would fail
  // the second check too.
  if (!IsHostAlive()) return kNoHost;
  if (!IsActivateEventInstalled()) return kNoEvent;
  try {
    change();
    return kDone;
  } catch (const std::exception&) {
    return kFailed;
  }
}

std::int16_t setActivateEventEnabled(bool on) {
  return changeActivateEvent([on] { ActivateEvent()->SetEnabled(on); });
}

}  // namespace

api::EventPtr& ActivateEvent() {
  return activate().event;
}

std::shared_ptr<dvnAppActEvtSink>& ActivateSink() {
  return activate().sink;
}

double& HostVersion() {
  return activate().hostVersion;
}

std::int16_t& ActivateBeepCount() {
  return activate().beeps;
}

// Throws HostError when no host is connected, and lets errors from the host calls through. Only
// the first document is looked at; with no documents the answer is false.
bool IsHostInPlace() {
  if (!HostApp()) throw api::HostError(api::ErrorCode::Disconnected, "No host is connected.");
  const api::DocumentsPtr documents = HostApp()->Documents();
  return documents->Count() > 0 && documents->Item(1)->InPlace();
}

std::int16_t InstallActivateEvent() {
  if (!IsHostAlive()) return kNoHost;
  try {
    ActivateSink() = std::make_shared<dvnAppActEvtSink>();
    HostEventList() = HostApp()->EventList();
    ActivateEvent() = HostEventList()->AddAdvise(api::kEventActivated, ActivateSink(), "", "");
    return kDone;
  } catch (const std::exception&) {
    return kFailed;
  }
}

bool IsActivateEventInstalled() {
  if (!ActivateEvent()) return false;
  try {
    // The index itself is not needed: the call throws if the event can no longer be reached, which
    // counts as not installed.
    ActivateEvent()->Index();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::int16_t RemoveActivateEvent() {
  return changeActivateEvent([] {
    HostEventList() = HostApp()->EventList();
    ActivateEvent()->Delete();
    ActivateEvent() = nullptr;
  });
}

std::int16_t DisableActivateEvent() {
  return setActivateEventEnabled(false);
}

std::int16_t EnableActivateEvent() {
  return setActivateEventEnabled(true);
}

void MakeTopmost(QWidget* window) {
  if (!window) return;
  const Qt::WindowFlags flags = window->windowFlags() | Qt::WindowStaysOnTopHint;
  // setWindowFlags would hide a shown window, which ends a modal page's exec().
  if (window->isVisible() && window->windowHandle()) {
    // overrideWindowFlags() only records the flags in the widget, so the native window has to be
    // given them separately.
    window->overrideWindowFlags(flags);
    window->windowHandle()->setFlags(flags);
  } else {
    window->setWindowFlags(flags);
  }
}

std::int16_t ShowMessage(const QString& prompt, int buttons, const QString& title, const QString&,
                         int) {
  const std::int16_t removed = RemoveActivateEvent();
  // Only a null title falls back to the program's title; an empty one that is not null is kept.
  const std::int16_t answer =
      MessageBox::show(prompt, buttons, title.isNull() ? ProgramTitle() : title);
  // The event comes back only if this call removed it, so a message shown without a host or an
  // event installs nothing.
  if (removed == kDone) InstallActivateEvent();
  return answer;
}

void SetScreenUpdating(bool on) {
  // HostVersion() starts at 0, so nothing is sent to the host until a version above 2.2 has been
  // stored.
  if (!IsHostAlive() || HostVersion() <= 2.2) return;
  try {
    HostApp()->SetScreenUpdating(on);
  } catch (const std::exception&) {
    // Painting stays as the host had it; there is nothing the wizard could do about it.
  }
}

}  // namespace dvn::frame
