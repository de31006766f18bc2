#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A document as it is stored: pages, masters and shapes with their formulas in universal syntax.
// Values are not stored; they are recomputed from the formulas on load.
//
// The file is XML: <drawvane version="1" type="drawing|stencil"> holds <style name>, <page name>
// and <master name> elements. A page or master holds <shape id name type="shape|group" oned
// style text master> elements (master: the name of the document's master the shape is an
// instance of), each with <cell n f> (its own cells by name), <section n> elements of
// <row name tag> elements of <cell i f> (cells by index), then its member shapes.
namespace dvn::io {

inline constexpr int kFormatVersion = 1;

enum class DocumentKind { Drawing, Stencil };

// Every element read from a file keeps its byte offset there, so that a later check can name
// the line.

// A cell of the shape's own section, by name ("PinX").
struct NamedCell {
  std::string name;
  std::string formula;
  std::size_t offset = 0;
};

// A cell of a section row, by index.
struct RowCell {
  int index = 0;
  std::string formula;
  std::size_t offset = 0;
};

struct RowData {
  std::string name;  // empty for rows without names
  int tag = 0;
  std::vector<RowCell> cells;  // cells with empty formulas are left out
  std::size_t offset = 0;
};

struct SectionData {
  int number = 0;
  std::vector<RowData> rows;
  std::size_t offset = 0;
};

struct ShapeData {
  int id = 0;
  std::string name;
  bool group = false;
  bool oneD = false;
  std::string style;
  std::string text;
  std::string master;            // empty when the shape is no instance of a master
  std::vector<NamedCell> cells;  // cells with empty formulas are left out
  std::vector<SectionData> sections;
  std::vector<ShapeData> children;  // bottom first
  std::size_t offset = 0;
};

struct PageData {
  std::string name;
  std::vector<ShapeData> shapes;  // bottom first
  std::size_t offset = 0;
};

struct MasterData {
  std::string name;
  std::vector<ShapeData> shapes;
  std::size_t offset = 0;
};

struct DocumentData {
  DocumentKind kind = DocumentKind::Drawing;
  std::vector<std::string> styles;
  std::vector<PageData> pages;
  std::vector<MasterData> masters;
};

}  // namespace dvn::io
