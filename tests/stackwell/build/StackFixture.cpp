/*
 * Sets up and runs stack builds for the tests and sorts the finished group into named parts.
 * buildFrom selects the source, writes the options into the state, builds, and hands the topmost
 * shape of the page to MembersByOrder. That function knows the parts by their stacking order
 * alone, so it needs the same options the build was given.
 */
#include "tests/stackwell/build/StackFixture.h"

#include <algorithm>
#include <cstdlib>

#include "host/api/Shape.h"

namespace dvn::stackwell::testing {

QString Stack::G() const {
  return QString::fromStdString(group->Name());
}

std::vector<api::ShapePtr> Stack::shapes() const {
  std::vector<api::ShapePtr> list{base};
  list.insert(list.end(), copies.begin(), copies.end());
  return list;
}

api::ShapePtr StackTest::drawSource(double width, double height) {
  // With the default size the corners are (3.5, 4.75) and (4.5, 5.25).
  return drawRectangle(4 - width / 2, 5 - height / 2, 4 + width / 2, 5 + height / 2);
}

void StackTest::setOptions(const StackOptions& options) {
  state.ShapeKind = 0;
  state.stackType = options.fixed ? 1 : 0;
  state.stackAlignment = options.vertical ? 1 : 0;
  state.stackCount = static_cast<std::int16_t>(options.count);
  state.stackSpacing = options.spacing;
  state.stackScattering = options.scattering;
}

Stack StackTest::buildFrom(const api::ShapePtr& source, const StackOptions& options) {
  selectSource(source);
  setOptions(options);
  // A failed build is recorded here, but the function goes on and still returns a stack.
  EXPECT_TRUE(buildStack());
  return MembersByOrder(TopShape(page), options);
}

// Bottom first: fixed horizontal copy N-1 ... copy 1, base, label; fixed vertical base, copies,
// label; variable horizontal copies from N-1 down, anchor, base, cover, label; variable
// vertical base, copies, anchor, cover, label.
Stack MembersByOrder(const api::ShapePtr& group, const StackOptions& options) {
  std::vector<api::ShapePtr> members = MembersOf(group);
  Stack stack;
  stack.group = group;
  // Mirrors how the build reads a count: 0 gives one shape and -7 gives seven.
  const int n = std::max(1, std::abs(options.count));
  const int copies = n - 1;
  // Base and label make 2; a variable stack adds anchor and cover. On a mismatch the result
  // carries its group and no members.
  if (static_cast<int>(members.size()) != copies + (options.fixed ? 2 : 4)) {
    ADD_FAILURE() << "the group holds " << members.size() << " members";
    return stack;
  }
  stack.label = members.back();
  members.pop_back();
  if (!options.fixed) {
    stack.cover = members.back();
    members.pop_back();
  }
  if (options.vertical) {
    if (!options.fixed) {
      stack.anchor = members.back();
      members.pop_back();
    }
    stack.base = members.front();
    stack.copies.assign(members.begin() + 1, members.end());
  } else {
    stack.base = members.back();
    members.pop_back();
    if (!options.fixed) {
      stack.anchor = members.back();
      members.pop_back();
    }
    // The horizontal copies lie with the highest number at the bottom, so they are reversed to put
    // copy 1 first.
    stack.copies.assign(members.rbegin(), members.rend());
  }
  return stack;
}

}  // namespace dvn::stackwell::testing
