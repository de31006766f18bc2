/*
 * Implements the application object and the document and event lists reached from it, as thin
 * wrappers around a shared Host. They keep the host and at most an id, so their calls read and
 * change the host's own state, and two wrappers over one host agree. Documents, windows and pages
 * are handed out through make functions that take serials or ids. Bad arguments end in fail with
 * an ErrorCode, whereas having no active window gives a null result.
 */
#include "host/model/ApplicationObject.h"

#include "host/api/Documents.h"
#include "host/api/Events.h"
#include "host/format/FormatResult.h"
#include "host/formula/Excerpt.h"
#include "host/model/Failure.h"
#include "host/model/Host.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

using api::ErrorCode;

namespace {

class DocumentsObject : public api::Documents {
 public:
  explicit DocumentsObject(HostPtr host) : m_host(std::move(host)) {}

  int Count() override { return static_cast<int>(m_host->documents().size()); }

  api::DocumentPtr Item(int index) override {
    const auto& documents = m_host->documents();
    // Indexes run from 1: with two documents, 1 and 2 are accepted while 0 and 3 fail. The lookup
    // below relies on fail not returning.
    if (index < 1 || index > static_cast<int>(documents.size())) {
      fail(ErrorCode::NotFound, "there is no document " + std::to_string(index));
    }
    // The result is tied to the document's serial, not to the position that was asked for.
    return makeDocument(m_host, documents[static_cast<std::size_t>(index - 1)]->serial());
  }

  api::DocumentPtr Add(const std::string& templateName) override {
    // The size test comes first because a name shorter than the suffix would make the subtraction
    // wrap around.
    auto endsWith = [&](std::string_view suffix) {
      return templateName.size() >= suffix.size() &&
             sameName(std::string_view(templateName).substr(templateName.size() - suffix.size()),
                      suffix);
    };
    // Only the ending counts: "x.dvs" makes a stencil, "x.dvg" or an empty name a drawing, and
    // "x.txt" is refused before a document is added.
    api::DocumentType type = api::DocumentType::Drawing;
    if (endsWith(".dvs")) {
      type = api::DocumentType::Stencil;
    } else if (!templateName.empty() && !endsWith(".dvg")) {
      fail(ErrorCode::BadArgument, "\"" + templateName + "\" names no kind of document");
    }
    return makeDocument(m_host, m_host->addDocument(type).serial());
  }

  api::DocumentPtr Open(const std::string& path) override {
    return makeDocument(m_host, m_host->openDocument(path, false).serial());
  }

  api::DocumentPtr OpenEx(const std::string& path, int flags) override {
    // This is the only bit of flags that is looked at.
    bool copy = (flags & api::kOpenCopy) != 0;
    return makeDocument(m_host, m_host->openDocument(path, copy).serial());
  }

 private:
  HostPtr m_host;
};

// Looks the event up by id on each call, so it keeps no reference into the host's event list.
class EventObject : public api::Event {
 public:
  EventObject(HostPtr host, int id) : m_host(std::move(host)), m_id(id) {}
  int Index() override { return m_host->eventIndex(m_id); }
  bool Enabled() override { return m_host->event(m_id).enabled; }
  void SetEnabled(bool on) override { m_host->event(m_id).enabled = on; }
  void Delete() override { m_host->deleteEvent(m_id); }

 private:
  HostPtr m_host;
  int m_id;
};

class EventListObject : public api::EventList {
 public:
  explicit EventListObject(HostPtr host) : m_host(std::move(host)) {}
  int Count() override { return static_cast<int>(m_host->events().size()); }
  // The two unnamed strings are accepted and ignored.
  api::EventPtr AddAdvise(std::int16_t eventCode, const api::EventSinkPtr& sink, const std::string&,
                          const std::string&) override {
    return std::make_shared<EventObject>(m_host, m_host->addEvent(eventCode, sink).id);
  }

 private:
  HostPtr m_host;
};

}  // namespace

api::DocumentsPtr ApplicationObject::Documents() {
  return std::make_shared<DocumentsObject>(m_host);
}

api::DocumentPtr ApplicationObject::ActiveDocument() {
  WindowRecord* window = m_host->activeWindow();
  return window ? makeDocument(m_host, window->document) : nullptr;
}

api::WindowPtr ApplicationObject::ActiveWindow() {
  WindowRecord* window = m_host->activeWindow();
  return window ? makeWindow(m_host, window->id) : nullptr;
}

api::PagePtr ApplicationObject::ActivePage() {
  WindowRecord* window = m_host->activeWindow();
  // A window can be active without a page; its page id is then 0 and the result is null too.
  return window && window->page ? makePage(m_host, window->document, window->page) : nullptr;
}

double ApplicationObject::Version() {
  return 6.0;
}
bool ApplicationObject::ScreenUpdating() {
  return m_host->screenUpdating;
}
void ApplicationObject::SetScreenUpdating(bool on) {
  m_host->screenUpdating = on;
}
std::int16_t ApplicationObject::AlertResponse() {
  return m_host->alertResponse;
}
void ApplicationObject::SetAlertResponse(std::int16_t answer) {
  m_host->alertResponse = answer;
}
bool ApplicationObject::EventsEnabled() {
  return m_host->eventsEnabled;
}
void ApplicationObject::SetEventsEnabled(bool on) {
  m_host->eventsEnabled = on;
}
std::int16_t ApplicationObject::WindowHandle() {
  return m_host->windowHandle();
}

std::int32_t ApplicationObject::WindowHandle32() {
  // The low 16 bits are those of WindowHandle, and bit 16 is set. The unsigned cast stops sign
  // extension: a handle of -2 gives 0x1FFFE, where without the cast the result would be -2.
  return 0x10000 | static_cast<std::uint16_t>(m_host->windowHandle());
}

api::EventListPtr ApplicationObject::EventList() {
  return std::make_shared<EventListObject>(m_host);
}

std::string ApplicationObject::FormatResult(const std::string& value, int unitsIn, int unitsOut,
                                            const std::string& format) {
  // Formatting follows the host's locale, and an empty optional becomes a BadArgument failure
  // below.
  std::optional<std::string> text =
      format::FormatResult(value, unitsIn, unitsOut, format, m_host->locale());
  if (!text) {
    fail(ErrorCode::BadArgument, "the value " + formula::excerpt(value) +
                                     " cannot be shown in the format \"" +
                                     formula::excerpt(format) + "\"");
  }
  return *text;
}

bool ApplicationObject::WindowMinimized() {
  return m_host->minimized;
}
void ApplicationObject::RestoreWindow() {
  m_host->minimized = false;
}
void ApplicationObject::Activate() {
  m_host->deliverActivation();
}

// Each call makes a new wrapper. The settings live in the host, so dropping a wrapper loses none
// of them.
api::ApplicationPtr makeApplication(HostPtr host) {
  return std::make_shared<ApplicationObject>(std::move(host));
}

}  // namespace dvn::model::detail
