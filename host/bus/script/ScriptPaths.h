#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/api/Handles.h"
#include "host/bus/service/Registry.h"

namespace dvn::bus {

// The object paths scripts see, below kScriptRoot:
//   documents/N                       a document, numbered in the order the tree first saw it
//   documents/N/pages/K, .../masters/K a page or master, numbered within its document likewise
//   .../pages/K/shapes/ID             a shape of the page by its ID, group members included
//   .../shapes/ID/cells/NAME          a cell by its name, "." and other signs escaped (_2e)
//   windows/N                         a window the tree has handed out
// A path stays with its object for as long as the host runs.
inline constexpr char kScriptRoot[] = "/org/drawvane/Drawvane";

struct ScriptObject {
  std::string kind;      // "Application", "Document", "Page", "Master", "Shape", "Cell", "Window"
  std::uint64_t id = 0;  // in the tree's registry; 0 for the application
};

class ScriptPaths {
 public:
  ScriptPaths(api::Application& app, Registry& registry) : m_app(app), m_registry(registry) {}

  // The object at `path`; kind "" for no object. Collection folders ("documents") are objects
  // of kind "Folder" that hold children only.
  ScriptObject resolve(const std::string& path);
  // The path of the object `id` of `kind` names; "/" for id 0, the null object.
  std::string locate(const std::string& kind, std::uint64_t id);
  // The names of the nodes below `path`, for introspection.
  std::vector<std::string> children(const std::string& path);

  static std::string Escape(const std::string& name);
  static std::string Unescape(const std::string& element);

 private:
  // Numbers in order of first sight, never reused.
  struct Numbering {
    int numberOf(std::uint64_t key);
    std::unordered_map<std::uint64_t, int> byKey;
    int next = 1;
  };

  api::DocumentPtr document(int number);
  std::string documentPath(const api::DocumentPtr& document);
  std::string pagePath(const api::PagePtr& page);
  std::string masterPath(const api::MasterPtr& master);
  std::string shapePath(const api::ShapePtr& shape);
  std::string windowPath(const api::WindowPtr& window);

  api::Application& m_app;
  Registry& m_registry;
  Numbering m_documents;
  std::unordered_map<std::uint64_t, Numbering> m_pages;         // by document key
  std::unordered_map<std::uint64_t, Numbering> m_masters;       // by document key
  std::unordered_map<std::uint64_t, std::string> m_shapePaths;  // by shape key
  Numbering m_windows;
  std::unordered_map<int, std::uint64_t> m_windowIds;  // by number
};

}  // namespace dvn::bus
