#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Which sections a shape can have, what their rows hold and how their cells are named.
namespace dvn::model::detail {

struct SectionLayout {
  int number = 0;
  std::string_view prefix;                  // "Scratch", "Prop", ...
  std::span<const std::string_view> cells;  // cell names by index
  bool namedRows = false;                   // rows are addressed by name ("Prop.Spacing")
};

// Null for a section number the host does not know; the shape's own section is not listed.
const SectionLayout* findSection(int number);

std::string_view objectCellName(int index);
int objectCellIndex(std::string_view name);  // -1 when it names no own cell
// The same, trying the cells after `previous` first, where a file written in order has it.
int objectCellIndex(std::string_view name, int previous);
bool isOneDCell(int index);  // BeginX, BeginY, EndX, EndY

// A cell name taken apart. Rows of named sections are given by name, the others by index.
struct CellName {
  int section = 0;
  int row = 0;
  std::string_view rowName;
  int cell = 0;
};
std::optional<CellName> parseCellName(std::string_view name);

// The name a cell is addressed by, e.g. "Scratch.A1", "Prop.Spacing", "Prop.Spacing.Label".
std::string formatCellName(int section, int row, std::string_view rowName, int cell);

// The name a cell name is written as by formatCellName ("Prop.Gap" for "prop.gap.value"); empty
// when it names no cell.
std::string canonicalCellName(std::string_view name);

// A row name must be usable in a reference: letters, digits, '_' and non-ASCII characters.
bool isValidRowName(std::string_view name);

}  // namespace dvn::model::detail
