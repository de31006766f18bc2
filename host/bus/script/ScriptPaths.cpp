/*
 * Translates between object paths and registry ids. resolve walks a path down from the root
 * through the live documents and registers what it finds; locate starts from an id and searches
 * those documents for the object's place. Both take their numbers from the same Numbering maps,
 * keyed by the objects' keys, so a path built by one is understood by the other. Windows are the
 * exception: they resolve only after locate has handed out their path. children builds on resolve
 * to list what lies below a node.
 */
#include "host/bus/script/ScriptPaths.h"

#include <cstdio>
#include <functional>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"

namespace dvn::bus {
namespace {

// Gives at least one part, so part[0] exists even for empty text. A trailing slash adds an empty
// last part: "documents/" gives "documents" and "".
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t slash = text.find('/', start);
    const std::size_t end = slash == std::string::npos ? text.size() : slash;
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// A positive decimal number, or 0.
int numberIn(const std::string& text) {
  // Nine digits fit an int without overflow. Refusing a leading zero leaves one spelling for each
  // number, so "07" does not name document 7. The 0 returned for bad text matches no numbered
  // object, as numbering starts at 1.
  if (text.empty() || text.size() > 9 || text[0] == '0') return 0;
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

// Visits the shapes of a page or master, group members after their group.
void eachShape(const api::ShapesPtr& shapes,
               const std::function<bool(const api::ShapePtr&)>& visit) {
  // Items count from 1, and the count is read once, so visit must not add or remove shapes.
  const int count = shapes->Count();
  for (int i = 1; i <= count; ++i) {
    const api::ShapePtr shape = shapes->Item(i);
    if (visit(shape)) return;
    if (shape->IsGroup()) eachShape(shape->Shapes(), visit);
  }
}

api::ShapePtr shapeWithId(const api::ShapesPtr& shapes, int id) {
  api::ShapePtr found;
  eachShape(shapes, [&](const api::ShapePtr& shape) {
    if (shape->ID() == id) found = shape;
    // A stop ends just one level of the walk. Testing whether anything has been found, not whether
    // this shape matches, makes the outer level stop at its next shape after a hit inside a group.
    return found != nullptr;
  });
  return found;
}

api::HostError noPath(const std::string& kind) {
  return api::HostError(api::ErrorCode::NotFound, "This " + kind + " has no object path");
}

}  // namespace

// Looks up and assigns in one step. Documents A and B get 1 and 2; if A closes and C opens, C gets
// 3, because A's entry stays.
int ScriptPaths::Numbering::numberOf(std::uint64_t key) {
  const auto [entry, added] = byKey.try_emplace(key, next);
  if (added) ++next;
  return entry->second;
}

// Object paths allow only letters, digits and underscores. The underscore is escaped too, as it
// introduces a code: "A.b_1" becomes "A_2eb_5f1". An empty element is not allowed, so an empty
// name becomes "_".
std::string ScriptPaths::Escape(const std::string& name) {
  std::string element;
  // Taken as unsigned, or bytes from 0x80 up would print as more than two hex digits. Names in
  // UTF-8 are escaped byte by byte.
  for (const unsigned char c : name) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      element += static_cast<char>(c);
    } else {
      char code[4];
      std::snprintf(code, sizeof code, "_%02x", c);
      element += code;
    }
  }
  return element.empty() ? "_" : element;
}

// Expects what Escape makes. An underscore with fewer than two characters after it is dropped,
// which turns "_" back into the empty name. A pair that is no hex number, as in "_zz", makes stoi
// throw, and the script gets an error.
std::string ScriptPaths::Unescape(const std::string& element) {
  std::string name;
  for (std::size_t i = 0; i < element.size(); ++i) {
    if (element[i] == '_' && i + 2 < element.size()) {
      name += static_cast<char>(std::stoi(element.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else if (element[i] != '_') {
      name += element[i];
    }
  }
  return name;
}

// Asking for each number also assigns it to documents not seen before, so a script can open
// documents/1 without having listed the folder.
api::DocumentPtr ScriptPaths::document(int number) {
  const api::DocumentsPtr documents = m_app.Documents();
  const int count = documents->Count();
  for (int i = 1; i <= count; ++i) {
    api::DocumentPtr document = documents->Item(i);
    if (m_documents.numberOf(document->Key()) == number) return document;
  }
  return nullptr;
}

// The number of parts below the root decides the kind: 2 is a document, 4 a page or master, 6 a
// shape, 8 a cell, while 1, 3 and 5 are folders. Seven parts, ending in "cells", name no object.
// Anything malformed or missing gives an empty kind.
ScriptObject ScriptPaths::resolve(const std::string& path) {
  const std::string root = kScriptRoot;
  if (path == root) return {"Application", 0};
  // Compares the slash as well, so a longer name that merely starts like the root does not match.
  if (path.compare(0, root.size() + 1, root + "/") != 0) return {};
  const std::vector<std::string> part = split(path.substr(root.size() + 1));
  const std::size_t depth = part.size();
  if (part[0] == "windows") {
    if (depth == 1) return {"Folder", 0};
    // Holds only windows that windowPath has numbered, so others have no path yet.
    const auto window = m_windowIds.find(numberIn(part[1]));
    if (depth > 2 || window == m_windowIds.end()) return {};
    return {"Window", window->second};
  }
  if (part[0] != "documents") return {};
  if (depth == 1) return {"Folder", 0};
  const api::DocumentPtr document = this->document(numberIn(part[1]));
  if (!document) return {};
  if (depth == 2) return {"Document", m_registry.add(document)};
  if (part[2] != "pages" && part[2] != "masters") return {};
  if (depth == 3) return {"Folder", 0};
  const int number = numberIn(part[3]);
  api::ShapesPtr shapes;
  ScriptObject owner;
  if (part[2] == "pages") {
    const api::PagesPtr pages = document->Pages();
    for (int i = 1; i <= pages->Count() && !shapes; ++i) {
      const api::PagePtr page = pages->Item(i);
      // Numbers are kept by document, so two documents can each have a pages/1. The lookup numbers
      // each page it passes, in collection order.
      if (m_pages[document->Key()].numberOf(page->Key()) != number) continue;
      owner = {"Page", m_registry.add(page)};
      shapes = page->Shapes();
    }
  } else {
    const api::MastersPtr masters = document->Masters();
    for (int i = 1; i <= masters->Count() && !shapes; ++i) {
      const api::MasterPtr master = masters->Item(i);
      if (m_masters[document->Key()].numberOf(master->Key()) != number) continue;
      owner = {"Master", m_registry.add(master)};
      shapes = master->Shapes();
    }
  }
  // No shapes means no page or master had that number.
  if (!shapes || (depth > 4 && part[4] != "shapes")) return {};
  if (depth == 4) return owner;
  if (depth == 5) return {"Folder", 0};
  const api::ShapePtr shape = shapeWithId(shapes, numberIn(part[5]));
  if (!shape) return {};
  const std::string found =
      root + "/" + part[0] + "/" + part[1] + "/" + part[2] + "/" + part[3] + "/shapes/" + part[5];
  // Remembered so that a later locate need not search for the shape. numberIn admits one spelling
  // of each number, so this text equals what shapePath would build.
  m_shapePaths[shape->Key()] = found;
  if (depth == 6) return {"Shape", m_registry.add(shape)};
  if (depth != 8 || part[6] != "cells") return {};
  return {"Cell", m_registry.add(shape->Cells(Unescape(part[7])))};
}

std::string ScriptPaths::documentPath(const api::DocumentPtr& document) {
  return std::string(kScriptRoot) + "/documents/" +
         std::to_string(m_documents.numberOf(document->Key()));
}

// Searches the pages of the open documents by key and throws NotFound when none holds the page.
std::string ScriptPaths::pagePath(const api::PagePtr& target) {
  const api::DocumentsPtr documents = m_app.Documents();
  for (int d = 1; d <= documents->Count(); ++d) {
    const api::DocumentPtr document = documents->Item(d);
    const api::PagesPtr pages = document->Pages();
    for (int i = 1; i <= pages->Count(); ++i) {
      const std::uint64_t key = pages->Item(i)->Key();
      // Numbered before the comparison, so the pages ahead of it count too: a third page asked for
      // first still gets 3, not 1.
      const int number = m_pages[document->Key()].numberOf(key);
      if (key == target->Key()) return documentPath(document) + "/pages/" + std::to_string(number);
    }
  }
  throw noPath("page");
}

std::string ScriptPaths::masterPath(const api::MasterPtr& target) {
  const api::DocumentsPtr documents = m_app.Documents();
  for (int d = 1; d <= documents->Count(); ++d) {
    const api::DocumentPtr document = documents->Item(d);
    const api::MastersPtr masters = document->Masters();
    for (int i = 1; i <= masters->Count(); ++i) {
      const std::uint64_t key = masters->Item(i)->Key();
      const int number = m_masters[document->Key()].numberOf(key);
      if (key == target->Key()) {
        return documentPath(document) + "/masters/" + std::to_string(number);
      }
    }
  }
  throw noPath("master");
}

// A path found once, here or by resolve, is returned from then on without another search.
std::string ScriptPaths::shapePath(const api::ShapePtr& target) {
  const std::uint64_t key = target->Key();
  const auto known = m_shapePaths.find(key);
  if (known != m_shapePaths.end()) return known->second;
  const auto search = [&](const api::ShapesPtr& shapes, const std::function<std::string()>& owner) {
    bool found = false;
    eachShape(shapes, [&](const api::ShapePtr& shape) {
      found = shape->Key() == key;
      return found;
    });
    // owner is a function because pagePath and masterPath are searches themselves; they run only
    // for the page or master that holds the shape.
    if (found) m_shapePaths[key] = owner() + "/shapes/" + std::to_string(target->ID());
    return found;
  };
  const api::DocumentsPtr documents = m_app.Documents();
  for (int d = 1; d <= documents->Count(); ++d) {
    const api::DocumentPtr document = documents->Item(d);
    const api::PagesPtr pages = document->Pages();
    for (int i = 1; i <= pages->Count(); ++i) {
      const api::PagePtr page = pages->Item(i);
      if (search(page->Shapes(), [&] { return pagePath(page); })) return m_shapePaths[key];
    }
    const api::MastersPtr masters = document->Masters();
    for (int i = 1; i <= masters->Count(); ++i) {
      const api::MasterPtr master = masters->Item(i);
      if (search(master->Shapes(), [&] { return masterPath(master); })) return m_shapePaths[key];
    }
  }
  throw noPath("shape");
}

std::string ScriptPaths::windowPath(const api::WindowPtr& window) {
  const int number = m_windows.numberOf(window->Key());
  // Stores the latest id under the window's lasting number; resolve and children know windows only
  // from this map.
  m_windowIds[number] = m_registry.add(window);
  return std::string(kScriptRoot) + "/windows/" + std::to_string(number);
}

// The null object is handled first, so id 0 gives "/" whatever the kind. A cell's path extends its
// shape's path, and its id must still be registered when this runs. Kinds without a path throw
// NotFound.
std::string ScriptPaths::locate(const std::string& kind, std::uint64_t id) {
  if (id == 0) return "/";
  if (kind == "Document") return documentPath(m_registry.document(id));
  if (kind == "Page") return pagePath(m_registry.page(id));
  if (kind == "Master") return masterPath(m_registry.master(id));
  if (kind == "Shape") return shapePath(m_registry.shape(id));
  if (kind == "Window") return windowPath(m_registry.window(id));
  if (kind == "Cell") {
    const api::CellPtr cell = m_registry.cell(id);
    return shapePath(cell->Shape()) + "/cells/" + Escape(cell->Name());
  }
  throw noPath(kind);
}

// Shapes report no children, although their cells can be reached by name.
std::vector<std::string> ScriptPaths::children(const std::string& path) {
  if (path == kScriptRoot) return {"documents", "windows"};
  const ScriptObject object = resolve(path);
  if (object.kind == "Document") return {"pages", "masters"};
  if (object.kind == "Page" || object.kind == "Master") return {"shapes"};
  if (object.kind != "Folder") return {};
  const std::string folder = path.substr(path.rfind('/') + 1);
  std::vector<std::string> names;
  if (folder == "windows") {
    for (const auto& [number, id] : m_windowIds) names.push_back(std::to_string(number));
    return names;
  }
  if (folder == "documents") {
    const api::DocumentsPtr documents = m_app.Documents();
    for (int i = 1; i <= documents->Count(); ++i) {
      names.push_back(std::to_string(m_documents.numberOf(documents->Item(i)->Key())));
    }
    return names;
  }
  // The folder resolved, so its parent exists: for documents/1/pages this is documents/1.
  const ScriptObject owner = resolve(path.substr(0, path.rfind('/')));
  if (folder == "pages") {
    const api::DocumentPtr document = m_registry.document(owner.id);
    const api::PagesPtr pages = document->Pages();
    for (int i = 1; i <= pages->Count(); ++i) {
      names.push_back(std::to_string(m_pages[document->Key()].numberOf(pages->Item(i)->Key())));
    }
  } else if (folder == "masters") {
    const api::DocumentPtr document = m_registry.document(owner.id);
    const api::MastersPtr masters = document->Masters();
    for (int i = 1; i <= masters->Count(); ++i) {
      names.push_back(std::to_string(m_masters[document->Key()].numberOf(masters->Item(i)->Key())));
    }
  } else if (folder == "shapes") {
    // Returning false visits the whole tree, so members of groups are listed beside their groups,
    // matching the flat paths that resolve accepts.
    eachShape(m_registry.shapesOf(owner.id), [&](const api::ShapePtr& shape) {
      names.push_back(std::to_string(shape->ID()));
      return false;
    });
  }
  return names;
}

}  // namespace dvn::bus
