#include <algorithm>

#include "host/model/DocumentModel.h"
#include "host/model/Failure.h"

namespace dvn::model::detail {

using api::ErrorCode;
namespace cell = api::cell;

// The members' cells get their values as numbers where the user may write them, since their
// formulas may name the group that goes. An unrotated group is assumed: its members' places are
// offset by its box's corner.
std::vector<int> DocumentModel::ungroup(int id) {
  const Change change(*this, "Ungroup", Undoing::Snapshot);
  ShapeRecord& group = shape(id);
  if (!group.group) fail(ErrorCode::BadArgument, group.name + " is not a group");
  const double left = number(group.object[cell::PinX]) - number(group.object[cell::LocPinX]);
  const double bottom = number(group.object[cell::PinY]) - number(group.object[cell::LocPinY]);
  const std::vector<int> members = group.members;
  for (int member : members) {
    ShapeRecord& record = shape(member);
    const auto at = [&](int index) {
      return number(record.object[static_cast<std::size_t>(index)]);
    };
    if (record.oneD) {
      const double beginX = at(cell::BeginX), beginY = at(cell::BeginY);
      const double endX = at(cell::EndX), endY = at(cell::EndY);
      writeAsUser(record, cell::BeginX, beginX + left);
      writeAsUser(record, cell::BeginY, beginY + bottom);
      writeAsUser(record, cell::EndX, endX + left);
      writeAsUser(record, cell::EndY, endY + bottom);
      continue;
    }
    const double pinX = at(cell::PinX), pinY = at(cell::PinY);
    const double width = at(cell::Width), height = at(cell::Height);
    writeAsUser(record, cell::Width, width);
    writeAsUser(record, cell::Height, height);
    writeAsUser(record, cell::PinX, pinX + left);
    writeAsUser(record, cell::PinY, pinY + bottom);
  }
  std::vector<int>& list =
      group.parent ? shape(group.parent).members : container(group.container).shapes;
  auto place = std::find(list.begin(), list.end(), id);
  list.insert(place, members.begin(), members.end());
  for (int member : members) shape(member).parent = group.parent;
  group.members.clear();
  deleteShape(id);
  return members;
}

}  // namespace dvn::model::detail
