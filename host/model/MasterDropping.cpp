/*
 * Puts copies of a master's shapes on a page and moves them to the drop position, then has the
 * windows showing that page select them. The master is first found or copied in the receiving
 * document, so that the instance can name one of its own. A failure while copying removes the
 * masters added on the way.
 */
#include <cmath>

#include "host/model/DocumentModel.h"
#include "host/model/Failure.h"
#include "host/model/Host.h"

namespace dvn::model::detail {

using api::ErrorCode;

std::vector<int> DocumentModel::dropMaster(const DocumentModel& from, int master, int page,
                                           double x, double y) {
  const Change change(*this, "Drop Shape", Undoing::Kept);
  if (!std::isfinite(x) || !std::isfinite(y)) {
    fail(ErrorCode::BadArgument, "a position must be a finite number of inches");
  }
  if (container(page).kind != ContainerKind::Page) {
    fail(ErrorCode::BadArgument, "a master is dropped on a page");
  }
  const auto source = from.m_containers.find(master);
  if (source == from.m_containers.end()) fail(ErrorCode::NotFound, "the master no longer exists");
  if (source->second->kind != ContainerKind::Master) {
    fail(ErrorCode::BadArgument, "an opened copy of a master cannot be dropped");
  }
  // Later steps, and Page::Drop, take the first copy without asking whether there is one.
  if (source->second->shapes.empty()) {
    fail(ErrorCode::BadArgument, source->second->name + " holds no shape");
  }
  // The number of masters to return to if copying fails.
  const std::size_t masters = m_masters.size();
  std::vector<int> copies;
  try {
    const int local = localMaster(from, master);
    copies = copyShapesFrom(*this, container(local).shapes, page);
    shape(copies.front()).master = container(local).name;
  } catch (const api::HostError&) {
    removeMastersAfter(masters);
    throw;
  } catch (const std::exception& error) {
    removeMastersAfter(masters);
    fail(ErrorCode::Failed, "the master could not be copied: " + std::string(error.what()));
  }
  const ShapeRecord& first = shape(copies.front());
  // One offset serves all the copies, which keeps their arrangement. With pins at (1, 1) and (3,
  // 2), a drop at (5, 5) gives the offset (4, 4) and aims for (5, 5) and (7, 6). It is computed
  // before the loop moves the first copy.
  const double dx = x - number(first.object[api::cell::PinX]);
  const double dy = y - number(first.object[api::cell::PinY]);
  for (int id : copies) {
    const ShapeRecord& copy = shape(id);
    moveAsUser(id, number(copy.object[api::cell::PinX]) + dx,
               number(copy.object[api::cell::PinY]) + dy);
  }
  return copies;
}

std::vector<int> Host::dropMaster(int fromSerial, int master, int serial, int page, double x,
                                  double y) {
  const DocumentModel& from = document(fromSerial);
  std::vector<int> copies = document(serial).dropMaster(from, master, page, x, y);
  for (WindowRecord& window : m_windows) {
    if (window.document == serial && window.page == page) window.selection = copies;
  }
  return copies;
}

}  // namespace dvn::model::detail
