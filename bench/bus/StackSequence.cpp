/*
 * Replays a fixed series of host calls: draw and duplicate a piece, group the copies, then tie
 * each member to the group by formulas. It needs an active page and window, and leaves its shapes
 * on the page.
 */
#include "bench/bus/StackSequence.h"

#include <string>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"

namespace dvn::bus::bench {
namespace {

constexpr int kCopies = 50;

}  // namespace

void RunStackSequence(api::Application& app) {
  const api::PagePtr page = app.ActivePage();
  const api::WindowPtr window = app.ActiveWindow();
  const api::ShapePtr piece = page->DrawRectangle(1, 1, 1.5, 1.25);
  piece->Cells("LockFormat")->SetFormula("1");
  std::vector<api::ShapePtr> copies{piece};
  for (int i = 1; i < kCopies; ++i) {
    const api::ShapePtr copy = piece->Duplicate();
    // The piece spans 1 to 1.25 in, so its centre is at 1.125 in; copy 2 lands at 1.625 in,
    // touching its neighbours.
    copy->Cells("PinY")->SetFormula("1.125 in+" + std::to_string(i) + "*0.25 in");
    copies.push_back(copy);
  }
  // The selection is emptied first because kSelectAdd extends it, and a leftover shape would end
  // up in the group.
  window->DeselectAll();
  for (const api::ShapePtr& copy : copies) window->Select(copy, api::kSelectAdd);
  window->Group();
  const api::ShapePtr group = window->Selection()->Item(1);
  group->AddSection(api::section::Prop);
  const int row = group->AddNamedRow(api::section::Prop, "Count", 0);
  group->CellsSRC(api::section::Prop, row, 0)->SetFormula(std::to_string(kCopies));
  const std::string groupName = "Sheet." + std::to_string(group->ID());
  for (int i = 0; i < kCopies; ++i) {
    const api::ShapePtr& member = copies[static_cast<std::size_t>(i)];
    // A group 12.5 in high with a count of 50 gives each member 0.25 in.
    member->Cells("Height")->SetFormula(groupName + "!Height/" + groupName + "!Prop.Count");
    // Centres member i in its slot: at a height of 0.25 in, member 2 sits at 0.625 in.
    member->Cells("PinY")->SetFormula("Height*(" + std::to_string(i) + "+0.5)");
    member->Cells("Width")->ResultIU();
  }
}

}  // namespace dvn::bus::bench
