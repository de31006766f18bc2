#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Handles.h"

namespace dvn::api {

// A cell address by section, row (from 0) and cell index.
struct SRC {
  int section = 0;
  int row = 0;
  int cell = 0;
};

// One result of Shape::GetResults: text when asked for text, else a number in the units asked.
struct CellResult {
  double number = 0;
  std::string text;
};

class Shape {
 public:
  virtual ~Shape() = default;
  virtual std::uint64_t Key() = 0;  // equal for two handles of one shape
  virtual int ID() = 0;
  virtual std::string Name() = 0;
  virtual void SetName(const std::string& name) = 0;  // "" gives "Sheet." + ID
  virtual bool OneD() = 0;
  virtual bool IsGroup() = 0;
  virtual ShapePtr Parent() = 0;  // the group holding it; null on a page or in a master
  // The master of its document the shape is an instance of; null when it is none, or that
  // master is gone.
  virtual MasterPtr Master() = 0;
  virtual std::string Style() = 0;
  virtual void SetStyle(const std::string& styleName) = 0;  // throws NotFound
  virtual ShapesPtr Shapes() = 0;                           // a group's members
  virtual std::string Text() = 0;
  virtual void SetText(const std::string& text) = 0;

  // Copies the shape with every section, row and formula; the copy joins the same parent,
  // goes on top and becomes the window's selection. Returns the copy.
  virtual ShapePtr Duplicate() = 0;
  virtual void Delete() = 0;
  virtual void SendToBack() = 0;
  virtual void BringToFront() = 0;
  // Resizes or moves as the user would in the window: guarded cells are left alone.
  virtual void ResizeAsUser(double width, double height) = 0;
  virtual void MoveAsUser(double pinX, double pinY) = 0;

  virtual CellPtr Cells(const std::string& name) = 0;  // any letter case; throws NotFound
  virtual CellPtr CellsSRC(int section, int row, int cell) = 0;
  virtual bool CellExists(const std::string& name, int flags) = 0;
  virtual bool SectionExists(int section, int flags) = 0;
  virtual int AddSection(int section) = 0;
  // Row -2 or a row past the end appends. Returns the new row's index (from 0).
  virtual int AddRow(int section, int row, int tag) = 0;
  virtual int AddNamedRow(int section, const std::string& name, int tag) = 0;
  virtual void DeleteRow(int section, int row) = 0;
  virtual void DeleteSection(int section) = 0;
  virtual int RowCount(int section) = 0;

  // Writes many formulas in one call (user syntax); flags kSetFormulasForce writes guarded cells.
  virtual void SetFormulas(const std::vector<SRC>& cells, const std::vector<std::string>& formulas,
                           int flags) = 0;
  // Reads many results in one call; flags kResultsAsText gives text, else numbers in `units`
  // (one code for all, or one per cell).
  virtual std::vector<CellResult> GetResults(const std::vector<SRC>& cells, int flags,
                                             const std::vector<int>& units) = 0;

  // Runs the shape's double-click cell, as the user double-clicking it.
  virtual void DoubleClick() = 0;
};

}  // namespace dvn::api
