#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "host/Limits.h"
#include "host/formula/Units.h"
#include "host/model/DocumentModel.h"
#include "host/model/Failure.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::CellId;
namespace cell = api::cell;

namespace {

struct Box {
  double left = std::numeric_limits<double>::infinity();
  double bottom = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();
  double top = -std::numeric_limits<double>::infinity();

  void add(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
};

// Adds the corners of the shape, rotated and flipped about its pin, in its parent's coordinates.
void addCorners(const DocumentModel& doc, const ShapeRecord& shape, Box& box) {
  auto value = [&](int index) { return doc.number(shape.object[static_cast<std::size_t>(index)]); };
  double width = value(cell::Width);
  double height = value(cell::Height);
  double angle = value(cell::Angle);
  double flipX = value(cell::FlipX) != 0 ? -1 : 1;
  double flipY = value(cell::FlipY) != 0 ? -1 : 1;
  double c = std::cos(angle);
  double s = std::sin(angle);
  const double corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  for (const auto& corner : corners) {
    double dx = (corner[0] - value(cell::LocPinX)) * flipX;
    double dy = (corner[1] - value(cell::LocPinY)) * flipY;
    box.add(value(cell::PinX) + dx * c - dy * s, value(cell::PinY) + dx * s + dy * c);
  }
}

// "Sheet.7!Width*0.25": a share of the group's size; a plain length when the group has none.
std::string shareOf(const std::string& group, const char* size, double part, double whole) {
  if (whole == 0) return formula::shortestNumberText(part);
  return group + "!" + size + "*" + formula::shortestNumberText(part / whole);
}

// How a member's own axes lie in its group: its width along the group's width, along the
// group's height (a quarter turn), or along neither (any other angle).
enum class Axes { Along, Across, Askew };

Axes axesOf(double angle) {
  constexpr double kTolerance = 1e-9;
  const double halfTurns = std::remainder(angle / (std::numbers::pi / 2), 2.0);  // in (-1, 1]
  if (std::abs(halfTurns) < kTolerance) return Axes::Along;
  if (std::abs(std::abs(halfTurns) - 1) < kTolerance) return Axes::Across;
  return Axes::Askew;
}

// Levels of groups above the shape: 0 at the top of its container.
int levelOf(DocumentModel& doc, const ShapeRecord& shape) {
  int level = 0;
  for (int parent = shape.parent; parent; parent = doc.shape(parent).parent) ++level;
  return level;
}

// Levels the shape and its members take: 1 for a shape that holds none.
int heightOf(DocumentModel& doc, const ShapeRecord& shape) {
  int tallest = 0;
  for (int member : shape.members) tallest = std::max(tallest, heightOf(doc, doc.shape(member)));
  return tallest + 1;
}

}  // namespace

int DocumentModel::group(const std::vector<int>& memberIds) {
  const Change change(*this, "Group", Undoing::Kept);
  if (memberIds.empty()) fail(ErrorCode::BadArgument, "nothing is selected to group");
  const ShapeRecord& first = shape(memberIds.front());
  Box box;
  for (int id : memberIds) {
    const ShapeRecord& member = shape(id);
    if (member.parent != first.parent || member.container != first.container) {
      fail(ErrorCode::BadArgument, "shapes of different groups or pages cannot be grouped");
    }
    addCorners(*this, member, box);
  }
  // A file holds groups only so deep.
  int tallest = 0;
  for (int id : memberIds) tallest = std::max(tallest, heightOf(*this, shape(id)));
  if (levelOf(*this, first) + 1 + tallest > limits::kGroupDepth) {
    fail(ErrorCode::BadArgument,
         "groups cannot be nested deeper than " + std::to_string(limits::kGroupDepth) + " levels");
  }
  std::vector<int> ordered;
  for (int id : siblingsOf(first)) {
    if (std::find(memberIds.begin(), memberIds.end(), id) != memberIds.end()) ordered.push_back(id);
  }

  ShapeRecord& group = newShape(first.container, first.parent, true, false);
  m_history.keep(GroupMade{group.id, first.parent, first.container, siblingsOf(first)});
  double width = box.right - box.left;
  double height = box.top - box.bottom;
  double pinX = (box.left + box.right) / 2;
  double pinY = (box.bottom + box.top) / 2;
  writeDefaults(group, pinX, pinY, width, height);
  std::vector<std::pair<CellId, std::string>> writes;
  if (group.parent) {
    // A group made inside a group follows that group as its members did.
    const ShapeRecord& parent = shape(group.parent);
    double parentWidth = number(parent.object[cell::Width]);
    double parentHeight = number(parent.object[cell::Height]);
    writes.emplace_back(group.object[cell::PinX], shareOf(parent.name, "Width", pinX, parentWidth));
    writes.emplace_back(group.object[cell::PinY],
                        shareOf(parent.name, "Height", pinY, parentHeight));
    writes.emplace_back(group.object[cell::Width],
                        shareOf(parent.name, "Width", width, parentWidth));
    writes.emplace_back(group.object[cell::Height],
                        shareOf(parent.name, "Height", height, parentHeight));
  }
  for (int id : ordered) {
    ShapeRecord& member = shape(id);
    detach(member);
    member.parent = group.id;
    group.members.push_back(id);
    auto write = [&](int index, const char* size, double part, double whole) {
      CellId cellId = member.object[static_cast<std::size_t>(index)];
      if (!m_store.guarded(cellId))
        writes.emplace_back(cellId, shareOf(group.name, size, part, whole));
    };
    auto place = [&](int x, int y) {
      write(x, "Width", number(member.object[static_cast<std::size_t>(x)]) - box.left, width);
      write(y, "Height", number(member.object[static_cast<std::size_t>(y)]) - box.bottom, height);
    };
    if (member.oneD) {
      // A line's pin and size follow its ends.
      place(cell::BeginX, cell::BeginY);
      place(cell::EndX, cell::EndY);
      continue;
    }
    place(cell::PinX, cell::PinY);
    const double memberWidth = number(member.object[cell::Width]);
    const double memberHeight = number(member.object[cell::Height]);
    switch (axesOf(number(member.object[cell::Angle]))) {
      case Axes::Along:
        write(cell::Width, "Width", memberWidth, width);
        write(cell::Height, "Height", memberHeight, height);
        break;
      case Axes::Across:
        write(cell::Width, "Height", memberWidth, height);
        write(cell::Height, "Width", memberHeight, width);
        break;
      case Axes::Askew:
        // Stretched along axes that are not its own, the shape would shear: it keeps its size.
        break;
    }
  }
  placeOnTop(group);
  setFormulas(writes, true);
  return group.id;
}

}  // namespace dvn::model::detail
