#pragma once

#include <cstddef>
#include <string_view>

#include "host/io/DocumentData.h"
#include "host/io/SourceMap.h"

namespace dvn::io {

// A shape element's attributes.
struct ShapeHeader {
  int id = 0;
  std::string_view name;
  bool group = false;
  bool oneD = false;
  std::string_view style;
  std::string_view text;
  std::string_view master;
  std::size_t offset = 0;
};

// Receives a document file's elements in file order while it is read. The texts passed stay
// valid until finish() returns. `offset` is where the element starts in the file; `source`
// names its line. An exception thrown by a visitor ends the reading and reaches the caller.
class DocumentVisitor {
 public:
  virtual ~DocumentVisitor() = default;
  virtual void begin(DocumentKind kind, const SourceMap& source) = 0;
  virtual void style(std::string_view name) = 0;
  virtual void beginPage(std::string_view name, std::size_t offset) = 0;
  virtual void beginMaster(std::string_view name, std::size_t offset) = 0;
  virtual void endContainer() = 0;  // of a page or master
  virtual void beginShape(const ShapeHeader& shape) = 0;
  virtual void endShape() = 0;
  virtual void cell(std::string_view name, std::string_view formula, std::size_t offset) = 0;
  virtual void beginSection(int number, std::size_t offset) = 0;
  virtual void beginRow(std::string_view name, int tag, std::size_t offset) = 0;
  virtual void rowCell(int index, std::string_view formula, std::size_t offset) = 0;
  virtual void finish() = 0;  // after the last element
};

}  // namespace dvn::io
