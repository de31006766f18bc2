/*
 * Translates between cell names such as "Prop.Spacing.Label" and the section, row and cell numbers
 * that address cells. Fixed tables hold the names, and a name's position in its table is its cell
 * index. parseCellName splits at the first dot and picks one of three readings: a shape's own
 * cell, a numbered row or a named row. formatCellName goes the other way, and canonicalCellName
 * runs one after the other to bring different spellings together.
 */
#include "host/model/CellLayout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "host/api/Constants.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {
namespace {

// The order must match the api::cell constants, and each slot needs a name, because objectCellKey
// reads the first and last letter.
constexpr std::array<std::string_view, api::cell::ObjectCount> kObjectCells{
    "PinX",  "PinY",        "Width",       "Height",     "LocPinX",       "LocPinY",
    "Angle", "FlipX",       "FlipY",       "BeginX",     "BeginY",        "EndX",
    "EndY",  "FillForegnd", "LinePattern", "LockFormat", "EventDblClick", "TheText"};

constexpr std::array<std::string_view, 6> kCoordinateCells{"X", "Y", "A", "B", "C", "D"};
constexpr std::array<std::string_view, 3> kActionCells{"Action", "Menu", "Prompt"};
constexpr std::array<std::string_view, 2> kUserCells{"Value", "Prompt"};
constexpr std::array<std::string_view, 8> kPropCells{"Value",   "Prompt", "Label",     "Format",
                                                     "SortKey", "Type",   "Invisible", "Verify"};

const std::array<SectionLayout, 5> kSections{{
    {api::section::Scratch, "Scratch", kCoordinateCells, false},
    {api::section::Geometry1, "Geometry1", kCoordinateCells, false},
    {api::section::Actions, "Actions", kActionCells, false},
    {api::section::User, "User", kUserCells, true},
    {api::section::Prop, "Prop", kPropCells, true},
}};

const SectionLayout* sectionByPrefix(std::string_view prefix) {
  for (const SectionLayout& layout : kSections) {
    if (sameName(layout.prefix, prefix)) return &layout;
  }
  return nullptr;
}

int cellIndex(const SectionLayout& layout, std::string_view name) {
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    if (sameName(layout.cells[i], name)) return static_cast<int>(i);
  }
  return -1;
}

std::optional<int> number(std::string_view digits) {
  int value = 0;
  // At most six characters keep the value well inside int, so "1000000" is refused. The end check
  // below refuses trailing characters, as in "1x".
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// "Scratch.A1", "Geometry1.X0", "Actions.Menu", "Actions.Menu2": a cell name, then a row number.
std::optional<CellName> indexedCell(const SectionLayout& layout, std::string_view rest) {
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    std::string_view cell = layout.cells[i];
    if (rest.size() < cell.size() || !sameName(rest.substr(0, cell.size()), cell)) continue;
    std::string_view digits = rest.substr(cell.size());
    int cellIndex = static_cast<int>(i);
    // Only Actions may leave the number out: "Menu" is row 0, the same as "Menu1".
    if (layout.number == api::section::Actions && digits.empty()) {
      return CellName{layout.number, 0, {}, cellIndex};
    }
    std::optional<int> n = number(digits);
    if (!n) continue;
    // Geometry1 counts rows from 0 and the others from 1. So "X0" is row 0 in Geometry1, but in
    // Scratch it gives row -1 and is refused.
    int row = layout.number == api::section::Geometry1 ? *n : *n - 1;
    if (row < 0) return std::nullopt;
    return CellName{layout.number, row, {}, cellIndex};
  }
  return std::nullopt;
}

// "Prop.Spacing", "Prop.Spacing.Label", "User.Name.Prompt".
std::optional<CellName> namedRowCell(const SectionLayout& layout, std::string_view rest) {
  std::size_t dot = rest.find('.');
  // Without a dot the whole of rest is the row name and cell stays 0, so "Prop.Spacing" means the
  // row's Value; "Prop.Spacing.Label" gives cell 2.
  std::string_view row = rest.substr(0, dot);
  if (row.empty()) return std::nullopt;
  int cell = 0;
  if (dot != std::string_view::npos) {
    cell = cellIndex(layout, rest.substr(dot + 1));
    if (cell < 0) return std::nullopt;
  }
  // The row index stays 0 because the row is known by name alone. rowName points into the caller's
  // text, which must outlive the result.
  return CellName{layout.number, 0, row, cell};
}

}  // namespace

const SectionLayout* findSection(int number) {
  for (const SectionLayout& layout : kSections) {
    if (layout.number == number) return &layout;
  }
  return nullptr;
}

std::string_view objectCellName(int index) {
  return index >= 0 && index < api::cell::ObjectCount
             ? kObjectCells[static_cast<std::size_t>(index)]
             : std::string_view{};
}

namespace {

// Length, first and last letter tell the object cells apart.
std::uint32_t objectCellKey(std::string_view name) {
  // Needs a non-empty name. Letters are lowered so that "pinx" and "PinX" share a key: length 4,
  // 'p', 'x'.
  return static_cast<std::uint32_t>(name.size()) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(lowerAscii(name.front()))) << 8 |
         static_cast<unsigned char>(lowerAscii(name.back()));
}

}  // namespace

int objectCellIndex(std::string_view name) {
  using Entry = std::pair<std::uint32_t, int>;  // key, index
  // Built and sorted once, on the first call. No two table names may share a key, because the
  // search examines a single entry.
  static const std::array<Entry, api::cell::ObjectCount> byKey = [] {
    std::array<Entry, api::cell::ObjectCount> entries{};
    for (std::size_t i = 0; i < kObjectCells.size(); ++i) {
      entries[i] = {objectCellKey(kObjectCells[i]), static_cast<int>(i)};
    }
    std::sort(entries.begin(), entries.end());
    return entries;
  }();
  if (name.empty()) return -1;
  const std::uint32_t key = objectCellKey(name);
  // Index -1 sorts before the real indexes, so the search lands on the entry with this key if
  // there is one.
  const auto found = std::lower_bound(byKey.begin(), byKey.end(), Entry{key, -1});
  if (found == byKey.end() || found->first != key) return -1;
  // Equal keys do not prove equal names: "PaaX" has the same key as "PinX", hence the full
  // comparison.
  return sameName(kObjectCells[static_cast<std::size_t>(found->second)], name) ? found->second : -1;
}

int objectCellIndex(std::string_view name, int previous) {
  // With `previous` at Width (2), "Height" is found at once at 3. A name at or before `previous`
  // falls through to the keyed lookup.
  for (int i = std::max(previous + 1, 0); i < api::cell::ObjectCount; ++i) {
    if (sameName(kObjectCells[static_cast<std::size_t>(i)], name)) return i;
  }
  return objectCellIndex(name);
}

bool isOneDCell(int index) {
  // Depends on the four endpoint cells having consecutive indexes.
  return index >= api::cell::BeginX && index <= api::cell::EndY;
}

std::optional<CellName> parseCellName(std::string_view name) {
  std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) {
    int index = objectCellIndex(name);
    if (index < 0) return std::nullopt;
    return CellName{api::section::Object, 0, {}, index};
  }
  const SectionLayout* layout = sectionByPrefix(name.substr(0, dot));
  if (!layout) return std::nullopt;
  std::string_view rest = name.substr(dot + 1);
  return layout->namedRows ? namedRowCell(*layout, rest) : indexedCell(*layout, rest);
}

std::string formatCellName(int section, int row, std::string_view rowName, int cell) {
  if (section == api::section::Object) return std::string(objectCellName(cell));
  const SectionLayout* layout = findSection(section);
  // An unknown section or cell gives an empty name; the row is not checked.
  if (!layout || cell < 0 || cell >= static_cast<int>(layout->cells.size())) return {};
  std::string_view cellName = layout->cells[static_cast<std::size_t>(cell)];
  std::string name;
  name.reserve(layout->prefix.size() + rowName.size() + cellName.size() + 8);
  name.append(layout->prefix).append(1, '.');
  if (layout->namedRows) {
    name.append(rowName);
    if (cell != 0) name.append(1, '.').append(cellName);
    return name;
  }
  name.append(cellName);
  if (section == api::section::Geometry1) return name.append(std::to_string(row));
  if (section == api::section::Actions && row == 0) return name;
  // Undoes the shift made in indexedCell: cell 2 in row 0 of Scratch becomes "Scratch.A1".
  return name.append(std::to_string(row + 1));
}

std::string canonicalCellName(std::string_view name) {
  std::optional<CellName> parsed = parseCellName(name);
  if (!parsed) return {};
  // Section and cell names take the tables' spelling, but the row name keeps the caller's:
  // "prop.gap.value" becomes "Prop.gap".
  return formatCellName(parsed->section, parsed->row, parsed->rowName, parsed->cell);
}

bool isValidRowName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    bool ascii = u < 0x80;
    bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    // Bytes from 0x80 up pass, which lets UTF-8 characters through. A dot is refused because
    // namedRowCell would end the row name there.
    if (ascii && !letterOrDigit && c != '_') return false;
  }
  return true;
}

}  // namespace dvn::model::detail
