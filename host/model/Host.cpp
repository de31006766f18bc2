/*
 * Holds one application's documents, windows and events, and finds each of them by number. A
 * document enters through adopt, which connects its commands to the shared log, starts its history
 * and opens a window for it; closing takes its windows away before the document itself. The order
 * of the window list is the order of activation: the back one is active, so opening appends and
 * activating rotates. An event's sink is called from a copied list, because sinks may change the
 * events while they run.
 */
#include "host/model/Host.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "host/formula/Units.h"
#include "host/model/Failure.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

using api::ErrorCode;

namespace {

// The remainder keeps the handle within 1 to 32000, so it is never 0 and fits 16 bits. With
// process ID 40000 the first host gets 8001 and the next 8098.
std::int16_t newWindowHandle() {
  static std::atomic<int> created{0};
  int n = created++;
  return static_cast<std::int16_t>(1 + (static_cast<int>(::getpid()) + 97 * n) % 32000);
}

bool endsWith(std::string_view text, std::string_view suffix) {
  // The size test comes first, since a suffix longer than the text would make the start of substr
  // wrap around.
  return text.size() >= suffix.size() && sameName(text.substr(text.size() - suffix.size()), suffix);
}

// The extension alone decides, in either letter case: "Plan.DVG" is a drawing.
api::DocumentType typeOfFile(const std::string& path) {
  if (endsWith(path, ".dvs")) return api::DocumentType::Stencil;
  if (endsWith(path, ".dvg")) return api::DocumentType::Drawing;
  fail(ErrorCode::BadArgument, path + " is neither a drawing (.dvg) nor a stencil (.dvs)");
}

// Read-only when we may not write it, or when nobody may (a file marked read-only).
bool unwritable(const std::string& path) {
  struct stat info {};
  // A file whose state cannot be read counts as unwritable.
  if (::stat(path.c_str(), &info) != 0) return true;
  // access lets a superuser write even a file of mode 0444, so the three write bits are tested as
  // well.
  return ::access(path.c_str(), W_OK) != 0 || (info.st_mode & 0222) == 0;
}

std::string absolutePath(const std::string& path) {
  // Normalising works on the text alone: "a/../b.dvg" becomes b.dvg in the current directory,
  // while symbolic links stay unresolved. Paths that must compare equal both have to come through
  // here.
  return std::filesystem::absolute(path).lexically_normal().string();
}

std::string valueText(const formula::Value& value) {
  switch (value.kind) {
    case formula::Value::Kind::String:
      return value.str();
    case formula::Value::Kind::Bool:
      return value.number != 0 ? "TRUE" : "FALSE";
    case formula::Value::Kind::Error:
      return std::string(formula::errorText(value.error));
    case formula::Value::Kind::Number:
      break;
  }
  return formula::shortestNumberText(value.number);
}

}  // namespace

Host::Host(formula::Locale locale) : m_locale(locale), m_windowHandle(newWindowHandle()) {}

// The reference lasts until the document is closed or restore puts a rebuilt object in its place.
// The serial survives a rebuild, so keep that across calls.
DocumentModel& Host::document(int serial) {
  for (const auto& doc : m_documents) {
    if (doc->serial() == serial) return *doc;
  }
  fail(ErrorCode::NotFound, "the document has been closed");
}

std::string Host::documentName(const DocumentModel& doc) const {
  if (doc.fullName().empty()) return doc.untitledName();
  return std::filesystem::path(doc.fullName()).filename().string();
}

void Host::handleCommands(DocumentModel& doc) {
  // The handler holds the serial and not the document, and looks it up for each command. It also
  // holds this host, which must stay at its address as long as the document can run commands.
  doc.setCommandHandler([this, serial = doc.serial()](const ShapeRecord& shape,
                                                      std::string_view function,
                                                      std::span<const formula::Value> args) {
    recordCommand(document(serial), shape, function, args);
  });
}

DocumentModel& Host::adopt(std::unique_ptr<DocumentModel> doc) {
  // Moving the pointer into the list below does not move the document, so this reference stays
  // good.
  DocumentModel& added = *doc;
  handleCommands(added);
  added.history().start();
  m_documents.push_back(std::move(doc));
  WindowRecord window;
  window.id = m_nextWindow++;
  window.document = added.serial();
  // Page 0 marks a window that shows no page; select refuses such a window.
  window.page = added.type() == api::DocumentType::Drawing && !added.pages().empty()
                    ? added.pages().front()
                    : 0;
  m_windows.push_back(window);
  return added;
}

DocumentModel& Host::addDocument(api::DocumentType type) {
  auto doc = DocumentModel::create(m_nextSerial++, type);
  bool drawing = type == api::DocumentType::Drawing;
  // Drawings and stencils count separately, from 1: Drawing1, Drawing2, Stencil1. Closing a
  // document does not free its number.
  doc->setUntitledName((drawing ? "Drawing" : "Stencil") +
                       std::to_string(drawing ? ++m_drawings : ++m_stencils));
  return adopt(std::move(doc));
}

DocumentModel& Host::openDocument(const std::string& path, bool copy) {
  api::DocumentType type = typeOfFile(path);
  std::string fullName = absolutePath(path);
  // A copy skips this search: it is read from disk even while the same file is open, without the
  // open document's unsaved changes.
  if (!copy) {
    for (const auto& doc : m_documents) {
      if (doc->fullName() == fullName) {
        for (const WindowRecord& window : m_windows) {
          // Activating rotates the list in the middle of this loop. Nothing is reallocated, so the
          // iteration stays valid, and meeting the window again at the back changes nothing.
          if (window.document == doc->serial()) activateWindow(window.id);
        }
        return *doc;
      }
    }
  }
  std::error_code error;
  // With an error code the test does not throw; a path that cannot be examined is reported as not
  // found.
  if (!std::filesystem::exists(fullName, error)) {
    fail(ErrorCode::NotFound, "there is no file " + fullName);
  }
  std::unique_ptr<DocumentModel> doc = DocumentModel::load(m_nextSerial++, fullName);
  // Checked before adopt, so a file whose content contradicts its extension leaves no document or
  // window behind.
  if (doc->type() != type) {
    fail(ErrorCode::BadFile,
         fullName + " holds a " +
             (doc->type() == api::DocumentType::Stencil ? "stencil" : "drawing") +
             ", which its name does not say");
  }
  // A copy gets no file name, so saving it without a path fails and cannot overwrite the file it
  // came from.
  if (copy) {
    bool drawing = type == api::DocumentType::Drawing;
    doc->setUntitledName((drawing ? "Drawing" : "Stencil") +
                         std::to_string(drawing ? ++m_drawings : ++m_stencils));
  } else {
    doc->setFullName(fullName);
    doc->setReadOnly(unwritable(fullName));
  }
  return adopt(std::move(doc));
}

void Host::saveDocument(int serial, const std::string& path) {
  DocumentModel& doc = document(serial);
  std::string target = path.empty() ? doc.fullName() : absolutePath(path);
  if (target.empty())
    fail(ErrorCode::BadArgument, doc.untitledName() + " has no file yet: use SaveAs");
  // Being read-only bars just the document's own file; saving it under another name goes ahead and
  // clears the mark below.
  if (target == doc.fullName() && doc.readOnly()) {
    fail(ErrorCode::ReadOnly, target + " is read-only");
  }
  // A file is opened by its extension: saved under another kind's, it could not be reopened.
  if (typeOfFile(target) != doc.type()) {
    fail(ErrorCode::BadArgument,
         "the file name of a " +
             std::string(doc.type() == api::DocumentType::Stencil ? "stencil ends in .dvs: "
                                                                  : "drawing ends in .dvg: ") +
             target);
  }
  // Writing comes first: if it throws, the name, the read-only mark and the modified state are
  // still those from before.
  doc.save(target);
  doc.setFullName(target);
  doc.setReadOnly(false);
  doc.history().markSaved();
}

void Host::closeDocument(int serial, bool discard) {
  DocumentModel& doc = document(serial);
  if (doc.history().modified() && !discard) {
    fail(ErrorCode::Failed,
         documentName(doc) + " has unsaved changes: save it first, or close it discarding them");
  }
  // Windows go first, so that none is left with the serial of a closed document. The reference doc
  // dangles after the second erase.
  std::erase_if(m_windows, [&](const WindowRecord& window) { return window.document == serial; });
  std::erase_if(m_documents, [&](const auto& open) { return open->serial() == serial; });
}

// The reference names a place in the list, which another window may occupy after activateWindow;
// keep the ID instead.
WindowRecord& Host::window(int id) {
  for (WindowRecord& window : m_windows) {
    if (window.id == id) return window;
  }
  fail(ErrorCode::NotFound, "the window has been closed");
}

WindowRecord* Host::activeWindow() {
  return m_windows.empty() ? nullptr : &m_windows.back();
}

void Host::activateWindow(int id) {
  auto found = std::find_if(m_windows.begin(), m_windows.end(),
                            [&](const WindowRecord& window) { return window.id == id; });
  if (found == m_windows.end()) fail(ErrorCode::NotFound, "the window has been closed");
  // Moves the window to the back and keeps the order of the rest: activating 1 in 1, 2, 3 gives 2,
  // 3, 1.
  std::rotate(found, found + 1, m_windows.end());
}

std::vector<int> Host::selection(WindowRecord& window) {
  DocumentModel& doc = document(window.document);
  // Prunes the window's own list too: shapes that were deleted, or are not on the page it shows,
  // leave it for good.
  std::erase_if(window.selection, [&](int id) {
    ShapeRecord* shape = doc.findShape(id);
    return !shape || shape->container != window.page;
  });
  return window.selection;
}

void Host::select(int windowId, int serial, int shape, int flags) {
  WindowRecord& target = window(windowId);
  ShapeRecord& record = document(serial).shape(shape);
  if (serial != target.document || record.container != target.page || target.page == 0) {
    fail(ErrorCode::BadArgument, record.name + " is not on the window's page");
  }
  // Called for its pruning; the result is not needed.
  selection(target);
  std::vector<int>& selected = target.selection;
  auto found = std::find(selected.begin(), selected.end(), shape);
  if (flags != api::kSelectAdd) {
    fail(ErrorCode::BadArgument, "unknown selection flags " + std::to_string(flags));
  }
  // Selecting a shape twice keeps one entry, at its first position.
  if (found == selected.end()) selected.push_back(shape);
}

void Host::selectOnly(int serial, int shape) {
  ShapeRecord& record = document(serial).shape(shape);
  for (WindowRecord& window : m_windows) {
    if (window.document == serial && window.page == record.container) window.selection = {shape};
  }
}

EventRecord& Host::addEvent(std::int16_t code, api::EventSinkPtr sink) {
  if (!sink) fail(ErrorCode::BadArgument, "an event needs a sink");
  // Adding may move all the records, so a reference to an event is good only until the next
  // addition or deletion.
  m_events.push_back({m_nextEvent++, code, std::move(sink), true});
  return m_events.back();
}

EventRecord& Host::event(int id) {
  for (EventRecord& record : m_events) {
    if (record.id == id) return record;
  }
  fail(ErrorCode::NotFound, "the event has been deleted");
}

int Host::eventIndex(int id) {
  EventRecord& record = event(id);
  // The record lies in the vector itself, so its distance from the start is its position: with IDs
  // 4, 7 and 9, event 7 has index 2. Deleting an earlier event lowers it.
  return static_cast<int>(&record - m_events.data()) + 1;
}

void Host::deleteEvent(int id) {
  // Throws for an unknown ID, which the erase below would pass over silently.
  event(id);
  std::erase_if(m_events, [&](const EventRecord& record) { return record.id == id; });
}

void Host::deliverActivation() {
  if (!eventsEnabled) return;
  // Copies of IDs and sinks, since a sink that adds or deletes events changes m_events under a
  // running loop. Events added during delivery wait for the next activation.
  std::vector<std::pair<int, api::EventSinkPtr>> due;
  for (const EventRecord& record : m_events) {
    if (record.enabled && record.code == api::kEventActivated)
      due.emplace_back(record.id, record.sink);
  }
  for (const auto& entry : due) {
    const int id = entry.first;
    const api::EventSinkPtr& sink = entry.second;
    // A sink may delete or disable events, its own included, while it runs.
    auto still = std::find_if(m_events.begin(), m_events.end(),
                              [&](const EventRecord& record) { return record.id == id; });
    if (still == m_events.end() || !still->enabled || !eventsEnabled) continue;
    try {
      // The number goes up for each call made, even one that throws; skipped events use none.
      sink->DvnEventProc(api::kEventActivated, id, ++m_sequence);
    } catch (const std::exception&) {
      // The receiver's failure is its own; the other receivers still get the event.
    }
  }
}

void Host::recordCommand(const DocumentModel& doc, const ShapeRecord& shape,
                         std::string_view function, std::span<const formula::Value> args) {
  // Everything is copied as text, so the entry still reads the same after the shape changes or the
  // document closes.
  Command command{documentName(doc), shape.id, shape.name, std::string(function), {}};
  for (const formula::Value& arg : args) command.args.push_back(valueText(arg));
  m_commands.record(std::move(command));
}

}  // namespace dvn::model::detail
