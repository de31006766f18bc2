/*
 * Generates a regular test drawing and flattens it into lists. Each shape is made from its id
 * alone, so two calls with the same count give the same data, in this process or in another. The
 * two flattening functions walk pages, shapes, cells and sections in the same order, one keeping
 * the bare formulas and the other adding the names under which the cells are looked up.
 */
#include "bench/io/DrawingData.h"

#include "host/model/CellLayout.h"

namespace dvn::bench {
namespace {

io::ShapeData shapeData(int id) {
  // Shape 1 has no neighbour before it and names itself. Its FillForegnd therefore refers to
  // itself, and the FillForegnd of each later shape hangs on that chain, which the floor evaluator
  // marks as inexact.
  std::string previous = "Sheet." + std::to_string(id > 1 ? id - 1 : id) + "!";
  io::ShapeData shape;
  shape.id = id;
  shape.name = "Sheet." + std::to_string(id);
  shape.style = "Normal";
  // Shapes stand in rows of 100: id 250 gets PinX 50.25 and PinY 2.5. These texts repeat across
  // shapes, so there are far fewer distinct formulas than cells.
  shape.cells = {{"PinX", std::to_string(id % 100) + ".25", 0},
                 {"PinY", std::to_string(id / 100) + ".5", 0},
                 {"Width", "0.5 in", 0},
                 {"Height", "Width*0.5", 0},
                 {"LocPinX", "Width*0.5", 0},
                 {"LocPinY", "Height*0.5", 0},
                 {"Angle", "0 deg", 0},
                 {"FlipX", "FALSE", 0},
                 {"FlipY", "FALSE", 0},
                 {"FillForegnd", previous + "FillForegnd", 0},
                 {"LinePattern", "1", 0},
                 {"LockFormat", "0", 0}};
  io::RowData scratch;
  // With the 12 cells above and the 2 of the Size row, these 6 make the 20 per shape that the
  // benchmark's labels state.
  scratch.cells = {
      {0, previous + "Width*2", 0},   {1, "Height*1.5", 0},
      {2, "Guard(Scratch.X1/2)", 0},  {3, "MAX(Scratch.A1,0.25 in)", 0},
      {4, "IF(Scratch.B1>1,1,0)", 0}, {5, "Mod(Scratch.X1,(Scratch.A1+Scratch.C1))", 0}};
  io::RowData size;
  size.name = "Size";
  // A row cell carries its own index, so a row may leave gaps: this one fills 0 and 2.
  size.cells = {{0, "Width", 0}, {2, "\"Size\"", 0}};
  shape.sections = {{6, {scratch}, 0}, {243, {size}, 0}};
  return shape;
}

// A shape's own cells come first, then its rows, then its children. The overload below keeps the
// same order, so entry i of both lists is the same cell.
void collect(const io::ShapeData& shape, std::vector<std::string>& out) {
  for (const io::NamedCell& cell : shape.cells) out.push_back(cell.formula);
  for (const io::SectionData& section : shape.sections) {
    for (const io::RowData& row : section.rows) {
      for (const io::RowCell& cell : row.cells) out.push_back(cell.formula);
    }
  }
  for (const io::ShapeData& child : shape.children) collect(child, out);
}

void collect(const io::ShapeData& shape, std::vector<StackWrite>& out) {
  for (const io::NamedCell& cell : shape.cells)
    out.push_back({shape.name, cell.name, cell.formula});
  for (const io::SectionData& section : shape.sections) {
    // The row's position is needed as well as its name, because the cell name is formed from both.
    for (std::size_t r = 0; r < section.rows.size(); ++r) {
      const io::RowData& row = section.rows[r];
      for (const io::RowCell& cell : row.cells) {
        out.push_back({shape.name,
                       model::detail::formatCellName(section.number, static_cast<int>(r), row.name,
                                                     cell.index),
                       cell.formula});
      }
    }
  }
  for (const io::ShapeData& child : shape.children) collect(child, out);
}

}  // namespace

io::DocumentData drawingData(int shapes) {
  io::DocumentData data;
  data.styles = {"Normal", "Text Only", "None"};
  io::PageData& page = data.pages.emplace_back();
  page.name = "Page-1";
  // Ids start at 1, and each shape may refer to the one made just before it.
  for (int id = 1; id <= shapes; ++id) page.shapes.push_back(shapeData(id));
  return data;
}

std::vector<std::string> formulasOf(const io::DocumentData& data) {
  std::vector<std::string> formulas;
  for (const io::PageData& page : data.pages) {
    for (const io::ShapeData& shape : page.shapes) collect(shape, formulas);
  }
  return formulas;
}

}  // namespace dvn::bench

namespace dvn::bench {

std::vector<StackWrite> writesOf(const io::DocumentData& data) {
  std::vector<StackWrite> writes;
  for (const io::PageData& page : data.pages) {
    for (const io::ShapeData& shape : page.shapes) collect(shape, writes);
  }
  return writes;
}

}  // namespace dvn::bench
