/*
 * Simulates a host whose application, documents and event list share one HostState, so a test
 * changes what they answer by setting a field there. Once closed is set, the methods that call
 * checkOpen throw Disconnected, as if the host had gone away under its caller. Activate sends the
 * activation code through the event list to the live, enabled sinks. FakeLocator hands out the
 * application and counts how often it was asked.
 */
#pragma once

#include <memory>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/Events.h"
#include "host/api/HostError.h"
#include "host/api/Locator.h"
#include "host/api/Unimplemented.h"

// A host with just enough behaviour for the connection routines: documents that can be in place,
// an event list that calls its sinks, a window that can be minimised, and a way to "close" it.
// What the routines do not call ends the test, naming the method.
namespace dvn::frame::testing {

struct HostState {
  bool closed = false;
  bool minimized = false;
  bool restored = false;
  int windowHandle = 4321;
  int inPlaceDocuments = 0;
  int plainDocuments = 0;
  bool eventListFails = false;
  void checkOpen() const {
    if (closed) throw api::HostError(api::ErrorCode::Disconnected, "host closed");
  }
};

class FakeDocument : public api::UnimplementedDocument {
 public:
  FakeDocument(std::shared_ptr<HostState> host, bool inPlace) : m_host(host), m_inPlace(inPlace) {}
  std::uint64_t Key() override { return 1; }
  api::DocumentType Type() override { return api::DocumentType::Drawing; }
  std::string Name() override { return "Drawing1"; }
  std::string FullName() override { return ""; }
  bool ReadOnly() override { return false; }
  bool Saved() override { return true; }
  // Checks for a closed host first, so a document obtained earlier also fails after the host
  // closes.
  bool InPlace() override {
    m_host->checkOpen();
    return m_inPlace;
  }
  api::PagesPtr Pages() override { api::Unimplemented("Document.Pages"); }
  api::StylesPtr Styles() override { api::Unimplemented("Document.Styles"); }
  api::MastersPtr Masters() override { api::Unimplemented("Document.Masters"); }

 private:
  std::shared_ptr<HostState> m_host;
  bool m_inPlace;
};

class FakeDocuments : public api::UnimplementedDocuments {
 public:
  explicit FakeDocuments(std::shared_ptr<HostState> host) : m_host(host) {}
  int Count() override {
    m_host->checkOpen();
    ++counted;
    return m_host->inPlaceDocuments + m_host->plainDocuments;
  }
  // Indexes start at 1 and the in-place documents come first. With one in place and two plain,
  // item 1 is in place, items 2 and 3 are not, and 0 or 4 throws NotFound. The range check calls
  // Count, so a lookup with an index of 1 or more also raises counted.
  api::DocumentPtr Item(int index) override {
    m_host->checkOpen();
    if (index < 1 || index > Count()) throw api::HostError(api::ErrorCode::NotFound, "no item");
    return std::make_shared<FakeDocument>(m_host, index <= m_host->inPlaceDocuments);
  }
  int counted = 0;

 private:
  std::shared_ptr<HostState> m_host;
};

// Declared ahead because the list holds pointers to events. The list's methods that look inside an
// event are defined below the full class, and are inline because they stand in a header.
class FakeEvent;

class FakeEventList : public api::UnimplementedEventList {
 public:
  explicit FakeEventList(std::shared_ptr<HostState> host) : m_host(host) {}
  int Count() override;
  api::EventPtr AddAdvise(std::int16_t code, const api::EventSinkPtr& sink, const std::string&,
                          const std::string&) override;
  void fire(std::int16_t code);
  std::vector<std::shared_ptr<FakeEvent>> events;

 private:
  std::shared_ptr<HostState> m_host;
};

class FakeEvent : public api::UnimplementedEvent {
 public:
  FakeEvent(std::int16_t eventCode, api::EventSinkPtr eventSink)
      : code(eventCode), sink(std::move(eventSink)) {}
  // Throws once the event is deleted, so callers can use it to find out whether their event still
  // exists. The value is 1 whatever the event's place in the list.
  int Index() override {
    if (deleted) throw api::HostError(api::ErrorCode::NotFound, "deleted");
    return 1;
  }
  bool Enabled() override { return enabled; }
  void SetEnabled(bool on) override { enabled = on; }
  // The Index call makes a second Delete throw NotFound. The event is only marked and stays in the
  // list's vector.
  void Delete() override {
    Index();
    deleted = true;
  }
  std::int16_t code;
  api::EventSinkPtr sink;
  bool enabled = true;
  bool deleted = false;
};

// Deleted events remain in the vector, so its size would be too high; two events with one deleted
// count as 1.
inline int FakeEventList::Count() {
  int live = 0;
  for (const auto& event : events) live += event->deleted ? 0 : 1;
  return live;
}

inline api::EventPtr FakeEventList::AddAdvise(std::int16_t code, const api::EventSinkPtr& sink,
                                              const std::string&, const std::string&) {
  m_host->checkOpen();
  // Lets a test have an open host refuse the event, which differs from a closed host by its error
  // code.
  if (m_host->eventListFails) throw api::HostError(api::ErrorCode::Failed, "refused");
  events.push_back(std::make_shared<FakeEvent>(code, sink));
  return events.back();
}

inline void FakeEventList::fire(std::int16_t code) {
  // A sink may add events while it runs, which could invalidate iterators into the live vector.
  // The copy shares the event objects, so one that an earlier sink deletes or disables is still
  // skipped, and one added meanwhile waits for the next call.
  const auto snapshot = events;
  for (const auto& event : snapshot) {
    if (!event->deleted && event->enabled && event->code == code) {
      event->sink->DvnEventProc(code, 1, 1);
    }
  }
}

class FakeApplication : public api::UnimplementedApplication {
 public:
  // Members are initialised in the order of their declaration, so state must stay declared before
  // the two objects that receive it.
  FakeApplication()
      : state(std::make_shared<HostState>()),
        documents(std::make_shared<FakeDocuments>(state)),
        eventList(std::make_shared<FakeEventList>(state)) {}
  api::DocumentsPtr Documents() override {
    state->checkOpen();
    return documents;
  }
  double Version() override { return 4.0; }
  bool ScreenUpdating() override { return screenUpdating; }
  void SetScreenUpdating(bool on) override { screenUpdating = on; }
  std::int16_t AlertResponse() override { return 0; }
  void SetAlertResponse(std::int16_t) override {}
  bool EventsEnabled() override { return true; }
  void SetEventsEnabled(bool) override {}
  std::int16_t WindowHandle() override {
    state->checkOpen();
    // Keeps only the low 16 bits: 4321 passes unchanged, but 70000 would come out as 4464.
    // WindowHandle32 returns the full value, and does so even after the host has closed.
    return static_cast<std::int16_t>(state->windowHandle);
  }
  std::int32_t WindowHandle32() override { return state->windowHandle; }
  api::EventListPtr EventList() override {
    state->checkOpen();
    return eventList;
  }
  bool WindowMinimized() override { return state->minimized; }
  void RestoreWindow() override {
    state->minimized = false;
    // Stays set, so a test can tell a window that was restored from one that was never minimised.
    state->restored = true;
  }
  void Activate() override { eventList->fire(api::kEventActivated); }

  std::shared_ptr<HostState> state;
  std::shared_ptr<FakeDocuments> documents;
  std::shared_ptr<FakeEventList> eventList;
  bool screenUpdating = false;
};

// Hands out the running host on Attach and a new one on Create, as a test arranges.
class FakeLocator : public api::Locator {
 public:
  api::ApplicationPtr Attach() override {
    ++attaches;
    return running;
  }
  api::ApplicationPtr Create() override {
    // Counted before the check, so a refused start counts as well. A refusal leaves running as it
    // was; a success replaces it.
    ++creates;
    if (!canStart) return nullptr;
    running = std::make_shared<FakeApplication>();
    return running;
  }
  std::shared_ptr<FakeApplication> running;
  bool canStart = true;
  int attaches = 0;
  int creates = 0;
};

}  // namespace dvn::frame::testing
