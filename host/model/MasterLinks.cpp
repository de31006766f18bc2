/*
 * Keeps the master names on copied shapes valid in the document that receives them. A master is
 * matched by name and copied when there is no match; relinking its shapes can in turn bring in the
 * masters they name, so localMaster and relinkCopies call each other.
 */
#include <algorithm>

#include "host/model/DocumentModel.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

int DocumentModel::findMaster(std::string_view name) const {
  if (name.empty()) return 0;
  for (int id : m_masters) {
    if (sameName(m_containers.at(id)->name, name)) return id;
  }
  return 0;
}

int DocumentModel::localMaster(const DocumentModel& from, int master) {
  if (&from == this) return master;
  const Container& source = *from.m_containers.at(master);
  // The name alone decides: a master already here is used even if its shapes differ from the
  // source's.
  if (const int found = findMaster(source.name)) return found;
  const int copy = addMaster(source.name);
  m_history.keep(MasterAdded{source.name});
  std::vector<std::pair<formula::CellId, formula::CellId>> cells;
  std::unordered_map<std::string, std::string> renames;
  for (int top : source.shapes) {
    const int shape = copyShape(from, top, copy, 0, true, cells, renames);
    container(copy).shapes.push_back(shape);
  }
  // Done once the shapes of all the tops are copied, with the cell pairs gathered from them.
  copyFormulas(from, cells, {});
  relinkCopies(from, container(copy).shapes);
  return copy;
}

void DocumentModel::relinkCopies(const DocumentModel& from, const std::vector<int>& tops) {
  for (int top : tops) {
    for (int id : subtree(top)) {
      if (shape(id).master.empty()) continue;
      const int source = from.findMaster(shape(id).master);
      // A name the source document cannot resolve is cleared rather than carried over.
      shape(id).master = source ? container(localMaster(from, source)).name : std::string();
    }
  }
}

void DocumentModel::removeMaster(int id) {
  // A copy of the list, so the loop does not depend on what deleting does to the container.
  const std::vector<int> tops = container(id).shapes;
  for (int top : tops) deleteShape(top);
  m_masters.erase(std::find(m_masters.begin(), m_masters.end(), id));
  m_containers.erase(id);
}

// Works from the back: with five masters and a count of 3, the fifth goes and then the fourth.
void DocumentModel::removeMastersAfter(std::size_t count) {
  while (m_masters.size() > count) removeMaster(m_masters.back());
}

}  // namespace dvn::model::detail
