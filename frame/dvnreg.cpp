/*
 * Finds, starts and remembers the host application. The connection holds an application pointer
 * and a registration value, where 0 means not registered; both belong to the current FrameContext.
 * AttachOrStartHost() does the connecting, and the routines above it add the check for a dead
 * host, the questions to the user and the activation event. Each layer has its own result codes,
 * so a number must be read against the function that returned it.
 */
#include "frame/dvnreg.h"

#include <exception>

#include "frame/FrameContext.h"
#include "frame/MessageBox.h"
#include "frame/dvnInterface.h"
#include "host/api/Application.h"
#include "host/api/Documents.h"
#include "host/api/Locator.h"

namespace dvn::frame {
namespace {

constexpr int kReadRegistration = 1;
constexpr int kWriteRegistration = 2;

// The connection's part of the frame's state.
struct Connection {
  api::ApplicationPtr app;
  std::int16_t registration = 0;
};

Connection& connection() {
  return FrameContext::current().part<Connection>();
}

std::int16_t& registration() {
  return connection().registration;
}

// Whatever was stored before is replaced, and an exception from the locator ends as a null pointer
// and false.
template <typename Find>
bool storeHost(Find find) {
  try {
    HostApp() = find();
  } catch (const std::exception&) {
    HostApp() = nullptr;
  }
  return HostApp() != nullptr;
}

}  // namespace

api::ApplicationPtr& HostApp() {
  return connection().app;
}

void DvnWindowHandle(int action, std::int16_t& value) {
  if (action == kReadRegistration) value = registration();
  if (action == kWriteRegistration) registration() = value;
}

std::int16_t GetRegisteredHandle() {
  std::int16_t value = 0;
  DvnWindowHandle(kReadRegistration, value);
  return value;
}

bool IsRegistered() {
  return GetRegisteredHandle() != 0;
}

void SetRegisteredHandle(std::int16_t value) {
  DvnWindowHandle(kWriteRegistration, value);
}

bool dwaCreateGIO() {
  return storeHost([] { return api::CurrentLocator().Create(); });
}

bool dwaGetGIO() {
  return storeHost([] { return api::CurrentLocator().Attach(); });
}

// A non-null pointer does not prove that the host still runs, so a harmless call is made to see
// whether it answers.
bool IsHostAlive() {
  if (!HostApp()) return false;
  try {
    const api::DocumentsPtr documents = HostApp()->Documents();
    if (!documents) return false;
    documents->Count();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::int16_t AttachOrStartHost(bool mayAttach, bool mayStart) {
  if (IsRegistered()) return 6;
  std::int16_t result = 5;
  if (mayAttach && dwaGetGIO()) result = 2;
  // Starting is tried only when attaching gave nothing. If neither works, the result stays 5 and
  // nothing is registered.
  if (result != 2 && mayStart && dwaCreateGIO()) result = 3;
  if (HostApp()) SetRegisteredHandle(HostApp()->WindowHandle());
  return result;
}

void dwaReleaseGIO() {
  HostApp() = nullptr;
}

void dwaUnRegisterGIO() {
  SetRegisteredHandle(0);
  dwaReleaseGIO();
}

std::int16_t EnsureHost() {
  if (IsRegistered()) {
    if (IsHostAlive()) return 7;
    // A dead host must be unregistered first, or AttachOrStartHost() would return 6 without
    // looking for another.
    dwaUnRegisterGIO();
  }
  return AttachOrStartHost(true, true) == 5 ? 5 : 7;
}

std::int16_t ConnectHostInteractive(bool allowStart, const QString& question,
                                    const QString& questionTitle, const QString& failureTitle,
                                    const QString& failureText) {
  if (IsRegistered() && !IsHostAlive()) dwaUnRegisterGIO();
  // Still registered here means connected and alive: asking to start a host would be wrong.
  const std::int16_t attached = AttachOrStartHost(true, false);
  if (attached == 2 || attached == 6) return 7;
  if (!allowStart) {
    MessageBox::show(question, msg::Critical, questionTitle);
    return 9;
  }
  if (MessageBox::show(question, msg::OkCancel | msg::Exclamation, questionTitle) != kAnswerOk) {
    return 8;
  }
  // Attaching is allowed again because a host may have come up while the question was open; 2 is
  // therefore as good as 3.
  const std::int16_t started = AttachOrStartHost(true, true);
  if (started == 3 || started == 2) return 7;
  MessageBox::show(failureText, msg::Critical, failureTitle);
  return 5;
}

// Translates the codes of ConnectHostInteractive(): its 5, a failed start, becomes 2, while its 8,
// a refusal, becomes 5. The activation event is installed before the in-place check, and its
// result does not affect the answer.
std::int16_t ConnectToHost(bool allowStart, const QString& question, const QString& questionTitle,
                           const QString& failureTitle, const QString& failureText) {
  switch (ConnectHostInteractive(allowStart, question, questionTitle, failureTitle, failureText)) {
    case 7:
      InstallActivateEvent();
      return IsHostInPlace() ? 8 : 1;
    case 5:
      return 2;
    case 8:
      return 5;
    case 9:
      return 7;
    default:
      return 0;
  }
}

}  // namespace dvn::frame
