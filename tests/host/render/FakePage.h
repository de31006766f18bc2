/*
 * Stands in for a page of shapes so that scene code can run without the engine. Tests make shapes
 * through FakePage and fill their cells with chained setters, and the code under test reads them
 * back in batches through the api interfaces. What isn't overridden here stays as the
 * Unimplemented bases have it. Shapes are held by shared pointers, so a test can go on changing a
 * shape the page already holds.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Unimplemented.h"

namespace dvn::render::testing {

// Makes a call in a form the fakes don't support fail instead of getting a made-up answer.
[[noreturn]] inline void unused() {
  throw api::HostError(api::ErrorCode::Failed, "not faked");
}

class FakeShape;
using FakeShapePtr = std::shared_ptr<FakeShape>;

class FakeShapes : public api::UnimplementedShapes {
 public:
  std::vector<FakeShapePtr> items;
  int Count() override { return static_cast<int>(items.size()); }
  // Defined below FakeShape, because turning a FakeShapePtr into the base pointer needs the
  // complete type.
  api::ShapePtr Item(int index) override;
};

// A shape whose row-0 cells of the own and geometry sections are plain numbers.
class FakeShape : public api::UnimplementedShape {
 public:
  // The loop relies on the cell constants running without a gap from PinX to EndY, with BeginX and
  // those after it at the end. A two-dimensional shape lacks these last cells, so reading them is
  // refused.
  FakeShape(int id, bool group, bool oneD) : m_id(id), m_group(group), m_oneD(oneD) {
    for (int cell = api::cell::PinX; cell <= api::cell::EndY; ++cell)
      if (oneD || cell < api::cell::BeginX) set(cell, 0);
    set(api::cell::FillForegnd, 1);
    set(api::cell::LinePattern, 1);
  }

  FakeShape& set(int cell, double value) {
    m_cells[{api::section::Object, cell}] = value;
    return *this;
  }
  FakeShape& setGeometryFlag(int cell, double value) {
    m_cells[{api::section::Geometry1, cell}] = value;
    return *this;
  }
  // Puts the local pin at the centre: box(4, 5, 2, 1) sets it to (1, 0.5), so the box starts at
  // (3, 4.5). Call it before setting LocPinX or LocPinY by hand, since it overwrites them.
  FakeShape& box(double pinX, double pinY, double width, double height) {
    return set(api::cell::PinX, pinX)
        .set(api::cell::PinY, pinY)
        .set(api::cell::Width, width)
        .set(api::cell::Height, height)
        .set(api::cell::LocPinX, width / 2)
        .set(api::cell::LocPinY, height / 2);
  }
  FakeShape& withText(std::string text) {
    m_text = std::move(text);
    return *this;
  }
  void add(FakeShapePtr member) { m_members->items.push_back(std::move(member)); }

  std::uint64_t Key() override { return static_cast<std::uint64_t>(m_id); }
  int ID() override { return m_id; }
  std::string Name() override { return "Sheet." + std::to_string(m_id); }
  bool OneD() override { return m_oneD; }
  bool IsGroup() override { return m_group; }
  api::ShapesPtr Shapes() override { return m_members; }
  std::string Text() override { return m_text; }
  int RowCount(int section) override { return SectionExists(section, 0) ? 1 : 0; }
  // A section other than the shape's own exists once its cell 0 has been set.
  bool SectionExists(int section, int) override {
    return section == api::section::Object || m_cells.count({section, 0}) > 0;
  }
  std::vector<api::CellResult> GetResults(const std::vector<api::SRC>& cells, int flags,
                                          const std::vector<int>& units) override {
    if (flags != 0 || units != std::vector<int>{api::units::Number}) unused();
    std::vector<api::CellResult> results;
    for (const api::SRC& c : cells) {
      auto it = m_cells.find({c.section, c.cell});
      // One missing cell fails the whole batch, and no partial results come back.
      if (c.row != 0 || it == m_cells.end())
        throw api::HostError(api::ErrorCode::NotFound, "no such cell");
      results.push_back({it->second, ""});
    }
    return results;
  }

 private:
  int m_id;
  bool m_group;
  bool m_oneD;
  std::string m_text;
  std::map<std::pair<int, int>, double> m_cells;
  std::shared_ptr<FakeShapes> m_members = std::make_shared<FakeShapes>();
};

inline api::ShapePtr FakeShapes::Item(int index) {
  if (index < 1 || index > Count()) throw api::HostError(api::ErrorCode::NotFound, "no item");
  return items[index - 1];
}

class FakePage : public api::UnimplementedPage {
 public:
  std::shared_ptr<FakeShapes> shapes = std::make_shared<FakeShapes>();

  // Ids count from 1 across page shapes and members alike, so the third shape made is Sheet.3
  // wherever it sits.
  FakeShapePtr add(bool group = false, bool oneD = false) {
    auto shape = std::make_shared<FakeShape>(++m_nextId, group, oneD);
    shapes->items.push_back(shape);
    return shape;
  }
  FakeShapePtr member(FakeShape& group, bool isGroup = false, bool oneD = false) {
    auto shape = std::make_shared<FakeShape>(++m_nextId, isGroup, oneD);
    group.add(shape);
    return shape;
  }

  std::uint64_t Key() override { return 1; }
  std::string Name() override { return "Page-1"; }
  api::ShapesPtr Shapes() override { return shapes; }

 private:
  int m_nextId = 0;
};

}  // namespace dvn::render::testing
