/*
 * Finds the shapes that updating edited masters would touch, grouped by drawing and master.
 * FindInstances picks the drawings: the edited one alone, or every open one when a stencil is
 * edited. For each, AddDrawing walks the pages once into a table by master key and then looks up
 * each name in it.
 */
#include "rowkeeper/push/InstanceFinder.h"

#include <QHash>

#include "host/api/Application.h"
#include "host/api/Constants.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "rowkeeper/HostCalls.h"

namespace dvn::rowkeeper {
namespace {

// A drawing's shapes that are instances of a master, by the master's key.
using ByMaster = QHash<std::uint64_t, std::vector<api::ShapePtr>>;

void Collect(const api::ShapesPtr& shapes, ByMaster& found) {
  const int count = shapes->Count();
  for (int i = 1; i <= count; ++i) {
    const api::ShapePtr shape = shapes->Item(i);
    if (const api::MasterPtr master = shape->Master()) found[master->Key()].push_back(shape);
    // A group can be an instance itself and also hold others, so its members are searched whether
    // or not it was recorded above.
    if (shape->IsGroup()) Collect(shape->Shapes(), found);
  }
}

ByMaster InstancesOf(const api::DocumentPtr& drawing) {
  ByMaster found;
  const api::PagesPtr pages = drawing->Pages();
  const int count = pages->Count();
  for (int i = 1; i <= count; ++i) Collect(pages->Item(i)->Shapes(), found);
  return found;
}

api::MasterPtr MasterNamed(const api::DocumentPtr& doc, const QString& name) {
  try {
    return doc->Masters()->ItemByName(Utf8(name));
  } catch (const api::HostError& error) {
    // A missing name is an ordinary answer here; other host errors go on to the caller.
    if (error.code() == api::ErrorCode::NotFound) return nullptr;
    throw;
  }
}

void AddDrawing(const api::DocumentPtr& drawing, bool ownCopies, const QStringList& names,
                std::vector<PlacedInstances>& all) {
  ByMaster found = InstancesOf(drawing);
  for (const QString& name : names) {
    const api::MasterPtr master = MasterNamed(drawing, name);
    if (!master) continue;
    // With no shape placed, value() gives an empty list and the entry is still added, so that a
    // copy without instances can follow.
    all.push_back({name, drawing, master, ownCopies, found.value(master->Key())});
  }
}

}  // namespace

std::vector<PlacedInstances> FindInstances(const api::ApplicationPtr& app,
                                           const api::DocumentPtr& work,
                                           const QStringList& masterNames) {
  std::vector<PlacedInstances> all;
  // Without a document there is nothing to search, and the result is empty.
  if (!work) return all;
  if (work->Type() == api::DocumentType::Drawing) {
    // The shapes here hang directly on the edited masters, so there is no copy to update between
    // them.
    AddDrawing(work, false, masterNames, all);
    return all;
  }
  const api::DocumentsPtr documents = app->Documents();
  const int count = documents->Count();
  for (int i = 1; i <= count; ++i) {
    const api::DocumentPtr doc = documents->Item(i);
    if (doc->Type() == api::DocumentType::Drawing) AddDrawing(doc, true, masterNames, all);
  }
  return all;
}

}  // namespace dvn::rowkeeper
