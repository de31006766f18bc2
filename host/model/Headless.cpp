/*
 * Lets a program drive the in-process host directly: read its command log, minimize its window,
 * copy and paste, ungroup, and add or drop masters. The functions take interface references and,
 * where they need what lies behind one, cast it to the host's own class, refusing other
 * implementations with BadArgument. The work then goes to the host or a document model by serial
 * and id, and results come back as new handles.
 */
#include "host/model/Headless.h"

#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "host/model/ApplicationObject.h"
#include "host/model/DocumentObject.h"
#include "host/model/Failure.h"
#include "host/model/Host.h"
#include "host/model/ShapeObject.h"

namespace dvn::model {

using api::ErrorCode;

void CommandLog::record(Command command) {
  // Stored before the listener runs, so a listener that reads the log finds the command there. The
  // argument has been moved from by then, hence back().
  m_commands.push_back(std::move(command));
  if (m_listener) m_listener(m_commands.back());
}

namespace {

detail::Host& hostOf(api::Application& application) {
  // Casting the pointer gives null for a foreign object, which becomes a HostError; casting the
  // reference would throw std::bad_cast instead.
  auto* ours = dynamic_cast<detail::ApplicationObject*>(&application);
  if (!ours) detail::fail(ErrorCode::BadArgument, "not an application of the in-process host");
  return ours->host();
}

}  // namespace

CommandLog& CommandsOf(api::Application& application) {
  return hostOf(application).commands();
}

void SetWindowMinimized(api::Application& application, bool minimized) {
  hostOf(application).minimized = minimized;
}

void ChooseAction(api::Shape& shape, int row) {
  auto* ours = dynamic_cast<detail::ShapeObject*>(&shape);
  if (!ours) detail::fail(ErrorCode::BadArgument, "not a shape of the in-process host");
  ours->chooseAction(row);
}

api::WindowPtr WindowOf(api::Document& document) {
  auto* ours = dynamic_cast<detail::DocumentObject*>(&document);
  if (!ours) detail::fail(ErrorCode::BadArgument, "not a document of the in-process host");
  // Returns the first window in the host's order that shows the document, or null when none does.
  for (const detail::WindowRecord& window : ours->host()->windows()) {
    if (window.document == ours->serial()) return detail::makeWindow(ours->host(), window.id);
  }
  return nullptr;
}

void CopyShapes(api::Application& application, api::Window& window) {
  // The window is not cast: the host is given its key, narrowed to the int that it uses as window
  // id.
  hostOf(application).copyShapes(static_cast<int>(window.Key()));
}

void PasteShapes(api::Application& application, api::Window& window) {
  hostOf(application).pasteShapes(static_cast<int>(window.Key()));
}

bool CanPaste(api::Application& application) {
  return hostOf(application).canPaste();
}

void Ungroup(api::Application& application, api::Window& window, api::Shape& group) {
  auto* ours = dynamic_cast<detail::ShapeObject*>(&group);
  if (!ours) detail::fail(ErrorCode::BadArgument, "not a shape of the in-process host");
  detail::Host& host = hostOf(application);
  // Looked up before ungrouping, so a throw here leaves the group as it was. The shapes that
  // ungroup returns then become this window's selection.
  detail::WindowRecord& record = host.window(static_cast<int>(window.Key()));
  record.selection = host.document(ours->document()).ungroup(ours->id());
}

std::vector<api::ShapePtr> DropMaster(api::Master& master, api::Document& document, api::Page& page,
                                      double x, double y) {
  auto* ours = dynamic_cast<detail::DocumentObject*>(&document);
  if (!ours) detail::fail(ErrorCode::BadArgument, "not a document of the in-process host");
  // A page or master key holds the document's serial in its upper 32 bits and the container's id
  // in the lower 32: 0x0000000200000005 is container 5 of document 2.
  const auto serialOf = [](std::uint64_t key) { return static_cast<int>(key >> 32); };
  const auto idOf = [](std::uint64_t key) { return static_cast<int>(key & 0xFFFFFFFFU); };
  const std::uint64_t pageKey = page.Key();
  // Only the page's id is passed on, next to this document's serial, so a page of another document
  // would be taken for whatever has that id here. The master goes with its own serial and may come
  // from another document.
  if (serialOf(pageKey) != ours->serial())
    detail::fail(ErrorCode::BadArgument, "the page is not one of the document's");
  const std::uint64_t masterKey = master.Key();
  const std::vector<int> copies = ours->host()->dropMaster(serialOf(masterKey), idOf(masterKey),
                                                           ours->serial(), idOf(pageKey), x, y);
  std::vector<api::ShapePtr> dropped;
  for (int id : copies) dropped.push_back(detail::makeShape(ours->host(), ours->serial(), id));
  return dropped;
}

api::MasterPtr AddMaster(api::Document& document, const std::string& name) {
  auto* ours = dynamic_cast<detail::DocumentObject*>(&document);
  if (!ours) detail::fail(ErrorCode::BadArgument, "not a document of the in-process host");
  detail::DocumentModel& doc = ours->host()->document(ours->serial());
  int master = doc.addMaster(name);
  // Gives the new master a one-by-one rectangle at the origin, so it has a shape from the start.
  doc.drawRectangle(master, 0, 0, 1, 1);
  return detail::makeMaster(ours->host(), ours->serial(), master);
}

}  // namespace dvn::model
