#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/api/Handles.h"

// What the in-process host offers beyond the automation model, for its window and for tests.
namespace dvn::model {

// A command run by an event or action cell: DOCMD(1312) opens the custom-property dialog,
// OPENTEXTWIN() the shape's text. A headless host records them.
struct Command {
  std::string document;  // the document's name
  int shapeId = 0;
  std::string shape;              // the shape's name
  std::string function;           // "DOCMD", "OPENTEXTWIN"
  std::vector<std::string> args;  // as text: "1312"
};

class CommandLog {
 public:
  const std::vector<Command>& commands() const { return m_commands; }
  void clear() { m_commands.clear(); }
  // Called with every command as it is recorded.
  void setListener(std::function<void(const Command&)> listener) {
    m_listener = std::move(listener);
  }
  void record(Command command);

 private:
  std::vector<Command> m_commands;
  std::function<void(const Command&)> m_listener;
};

// The commands of an application made by CreateApplication; throws HostError BadArgument for
// any other implementation of the interface.
CommandLog& CommandsOf(api::Application& application);

// Runs the Action cell of row `row` of the shape's actions section, as the user choosing its
// menu entry does. Throws HostError NotFound when there is no such row.
void ChooseAction(api::Shape& shape, int row);

// Minimises or restores the host's main window, as the user would.
void SetWindowMinimized(api::Application& application, bool minimized);

// The window showing a document of this engine; null when it has none.
api::WindowPtr WindowOf(api::Document& document);

// The window's selection onto the engine's clipboard of shapes; pasting puts copies of it on
// the window's page and selects them. Ungrouping dissolves a group, selecting its members.
void CopyShapes(api::Application& application, api::Window& window);
void PasteShapes(api::Application& application, api::Window& window);
bool CanPaste(api::Application& application);
void Ungroup(api::Application& application, api::Window& window, api::Shape& group);

// Drops the master on a page of `document` as Page::Drop does; all the copies, the instance
// first. Throws HostError.
std::vector<api::ShapePtr> DropMaster(api::Master& master, api::Document& document, api::Page& page,
                                      double x, double y);

// Adds a master holding one 1 x 1 in. rectangle to a document of this engine.
api::MasterPtr AddMaster(api::Document& document, const std::string& name);

}  // namespace dvn::model
