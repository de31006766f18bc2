#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/Constants.h"
#include "host/api/Events.h"
#include "host/formula/Locale.h"
#include "host/model/DocumentModel.h"
#include "host/model/Headless.h"
#include "host/model/UserLocale.h"

namespace dvn::model::detail {

// A document window: a drawing window shows one page, a stencil window none.
struct WindowRecord {
  int id = 0;
  int document = 0;  // serial
  int page = 0;      // container ID; 0 for a stencil window
  std::vector<int> selection;
};

struct EventRecord {
  int id = 0;
  std::int16_t code = 0;
  api::EventSinkPtr sink;
  bool enabled = true;
};

// The state of one application: its documents, windows, events and settings. Handles reach
// everything through it by number, so a closed or deleted object is reported, never touched.
class Host {
 public:
  explicit Host(formula::Locale locale);

  const formula::Locale& locale() const { return m_profile ? m_profile->current() : m_locale; }
  // From now on the separators are those of the user's profile, read again as it changes.
  void followUserProfile() { m_profile = std::make_unique<UserLocaleWatch>(); }
  CommandLog& commands() { return m_commands; }

  // Documents, in the order they were opened.
  const std::vector<std::unique_ptr<DocumentModel>>& documents() const { return m_documents; }
  DocumentModel& document(int serial);  // throws NotFound once closed
  std::string documentName(const DocumentModel& doc) const;
  DocumentModel& addDocument(api::DocumentType type);
  // Opens a file in a new window; an open file is only activated. With `copy` the file's
  // content becomes a new, untitled document.
  DocumentModel& openDocument(const std::string& path, bool copy);
  void saveDocument(int serial, const std::string& path);  // empty path: its own file
  // Throws Failed for a document with unsaved changes unless `discard`.
  void closeDocument(int serial, bool discard);

  // Undoes or redoes the document's last step; throws BadArgument when there is none, Failed
  // while a master is open for editing. Ends open undo scopes first.
  void undo(int serial);
  void redo(int serial);

  // The clipboard of shapes, one for all documents: a copy of shapes of a window's page, and
  // copies of it pasted onto a window's page, which then selects them.
  void copyShapes(int windowId);
  std::vector<int> pasteShapes(int windowId);
  bool canPaste() const { return m_clipboard != nullptr; }

  // Drops a master of document `fromSerial` on a page of document `serial` (see
  // DocumentModel::dropMaster); a window showing the page selects the copies.
  std::vector<int> dropMaster(int fromSerial, int master, int serial, int page, double x, double y);

  // Windows, least recently activated first; the last one is active.
  const std::vector<WindowRecord>& windows() const { return m_windows; }
  WindowRecord& window(int id);  // throws NotFound once closed
  WindowRecord* activeWindow();
  void activateWindow(int id);
  // The selection's shapes that still exist.
  std::vector<int> selection(WindowRecord& window);
  void select(int windowId, int serial, int shape, int flags);
  // After Duplicate and Group: the window showing that shape's page selects only it.
  void selectOnly(int serial, int shape);

  bool screenUpdating = true;
  bool eventsEnabled = true;
  bool minimized = false;
  std::int16_t alertResponse = 0;
  std::int16_t windowHandle() const { return m_windowHandle; }

  // Events, in the order they were added.
  const std::vector<EventRecord>& events() const { return m_events; }
  EventRecord& addEvent(std::int16_t code, api::EventSinkPtr sink);
  EventRecord& event(int id);  // throws NotFound once deleted
  int eventIndex(int id);      // from 1
  void deleteEvent(int id);
  void deliverActivation();

 private:
  DocumentModel& adopt(std::unique_ptr<DocumentModel> doc);
  void handleCommands(DocumentModel& doc);
  // Rebuilds the document from a snapshot; handles, windows and history stay.
  DocumentModel& restore(DocumentModel& doc, std::string snapshot);
  DocumentModel& stepping(int serial, bool back);
  void recordCommand(const DocumentModel& doc, const ShapeRecord& shape, std::string_view function,
                     std::span<const formula::Value> args);

  formula::Locale m_locale;
  std::unique_ptr<UserLocaleWatch> m_profile;
  CommandLog m_commands;
  std::vector<std::unique_ptr<DocumentModel>> m_documents;
  std::vector<WindowRecord> m_windows;
  std::vector<EventRecord> m_events;
  std::unique_ptr<DocumentModel> m_clipboard;
  int m_nextSerial = 1;
  int m_nextWindow = 1;
  int m_nextEvent = 1;
  int m_drawings = 0;
  int m_stencils = 0;
  std::int32_t m_sequence = 0;
  std::int16_t m_windowHandle;
};

}  // namespace dvn::model::detail
