#pragma once

#include <QString>
#include <vector>

#include "host/api/Handles.h"
#include "tests/stackwell/build/BuildFixture.h"

namespace dvn::stackwell::testing {

// A stack's members, found by the stacking order its variant leaves.
struct Stack {
  api::ShapePtr group;
  api::ShapePtr base;
  api::ShapePtr cover;
  api::ShapePtr anchor;
  api::ShapePtr label;
  std::vector<api::ShapePtr> copies;  // copy k at k - 1
  QString G() const;
  // Base shape first, then the copies.
  std::vector<api::ShapePtr> shapes() const;
};

struct StackOptions {
  bool fixed = false;
  bool vertical = false;
  int count = 4;
  QString spacing = "0 in.";
  QString scattering = "0 in.";
};

class StackTest : public BuildTest {
 protected:
  using BuildTest::BuildTest;
  // The sample's source: a rectangle with its pin at (4, 5) in.
  api::ShapePtr drawSource(double width = 1, double height = 0.5);
  void setOptions(const StackOptions& options);
  // Builds from the source with the options set; the members of the new stack.
  Stack buildFrom(const api::ShapePtr& source, const StackOptions& options);
};

Stack MembersByOrder(const api::ShapePtr& group, const StackOptions& options);

}  // namespace dvn::stackwell::testing
