/*
 * Turns a DocumentData into indented XML text, built in memory as a pugixml tree. writeAll walks
 * the data and drives a DocumentWriter, where each call appends at the place the earlier calls
 * left open, so begin and end calls must pair up. Shapes nest through a stack of open nodes, while
 * the current section and row are single handles that the next begin call replaces. The two free
 * functions at the end share this walk and differ only in where the text goes.
 */
#include "host/io/DocumentWriter.h"

#include <pugixml.hpp>

#include <vector>

#include "host/io/AtomicFile.h"

namespace dvn::io {

struct DocumentWriter::Tree {
  // Owns the nodes; the xml_node members below are handles into it, so copying one copies no XML.
  pugi::xml_document xml;
  pugi::xml_node root;
  std::vector<pugi::xml_node> open;  // the container and shapes being written, innermost last
  // Not stacked, like row: a child shape's sections overwrite it, so a shape's rows must be
  // finished before its children begin.
  pugi::xml_node section;
  pugi::xml_node row;
};

namespace {

class StringWriter : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& out) : m_out(out) {}
  // pugixml may deliver the text in several chunks, so each is appended rather than assigned.
  void write(const void* data, size_t size) override {
    m_out.append(static_cast<const char*>(data), size);
  }

 private:
  std::string& m_out;
};

void attribute(pugi::xml_node node, const char* name, std::string_view value) {
  // The length is passed because a string_view need not end in a null character.
  node.append_attribute(name).set_value(value.data(), value.size());
}

}  // namespace

DocumentWriter::DocumentWriter(DocumentKind kind) : m_tree(std::make_unique<Tree>()) {
  m_tree->root = m_tree->xml.append_child("drawvane");
  m_tree->root.append_attribute("version").set_value(kFormatVersion);
  m_tree->root.append_attribute("type").set_value(kind == DocumentKind::Stencil ? "stencil"
                                                                                : "drawing");
}

// Defined here because unique_ptr needs the complete Tree to delete it, and the header only
// declares that type.
DocumentWriter::~DocumentWriter() = default;

void DocumentWriter::style(std::string_view name) {
  attribute(m_tree->root.append_child("style"), "name", name);
}

void DocumentWriter::beginPage(std::string_view name) {
  pugi::xml_node page = m_tree->root.append_child("page");
  attribute(page, "name", name);
  m_tree->open = {page};
}

void DocumentWriter::beginMaster(std::string_view name) {
  pugi::xml_node master = m_tree->root.append_child("master");
  attribute(master, "name", name);
  m_tree->open = {master};
}

void DocumentWriter::endContainer() {
  m_tree->open.clear();
}

void DocumentWriter::beginShape(int id, std::string_view name, bool group, bool oneD,
                                std::string_view style, std::string_view text,
                                std::string_view master) {
  // Needs an open page, master or shape, since back() on an empty vector is undefined. Under a
  // page the stack grows from [page] to [page, shape], and a shape begun next goes inside this
  // one.
  pugi::xml_node node = m_tree->open.back().append_child("shape");
  node.append_attribute("id").set_value(id);
  attribute(node, "name", name);
  node.append_attribute("type").set_value(group ? "group" : "shape");
  if (oneD) node.append_attribute("oned").set_value(1);
  // An empty string leaves its attribute out, whereas the name is written even when empty.
  if (!style.empty()) attribute(node, "style", style);
  if (!text.empty()) attribute(node, "text", text);
  if (!master.empty()) attribute(node, "master", master);
  m_tree->open.push_back(node);
}

void DocumentWriter::endShape() {
  m_tree->open.pop_back();
}

void DocumentWriter::cell(std::string_view name, std::string_view formula) {
  pugi::xml_node node = m_tree->open.back().append_child("cell");
  attribute(node, "n", name);
  attribute(node, "f", formula);
}

void DocumentWriter::beginSection(int number) {
  m_tree->section = m_tree->open.back().append_child("section");
  m_tree->section.append_attribute("n").set_value(number);
}

void DocumentWriter::beginRow(std::string_view name, int tag) {
  m_tree->row = m_tree->section.append_child("row");
  if (!name.empty()) attribute(m_tree->row, "name", name);
  if (tag != 0) m_tree->row.append_attribute("tag").set_value(tag);
}

void DocumentWriter::rowCell(int index, std::string_view formula) {
  pugi::xml_node node = m_tree->row.append_child("cell");
  node.append_attribute("i").set_value(index);
  attribute(node, "f", formula);
}

std::string DocumentWriter::text() const {
  std::string text;
  StringWriter writer(text);
  // Single-quoted attributes let the double quotes in formulas stay unescaped; an apostrophe is
  // escaped instead.
  m_tree->xml.save(writer, " ", pugi::format_indent | pugi::format_attribute_single_quote,
                   pugi::encoding_utf8);
  return text;
}

void DocumentWriter::save(const std::string& path) const {
  replaceFile(path, text());
}

namespace {

void writeShape(DocumentWriter& writer, const ShapeData& shape) {
  writer.beginShape(shape.id, shape.name, shape.group, shape.oneD, shape.style, shape.text,
                    shape.master);
  for (const NamedCell& cell : shape.cells) writer.cell(cell.name, cell.formula);
  for (const SectionData& section : shape.sections) {
    writer.beginSection(section.number);
    for (const RowData& row : section.rows) {
      writer.beginRow(row.name, row.tag);
      for (const RowCell& cell : row.cells) writer.rowCell(cell.index, cell.formula);
    }
  }
  // Children come last, while this shape is still on the stack, so that they nest inside its
  // element.
  for (const ShapeData& child : shape.children) writeShape(writer, child);
  writer.endShape();
}

void writeAll(DocumentWriter& writer, const DocumentData& document) {
  for (const std::string& style : document.styles) writer.style(style);
  for (const PageData& page : document.pages) {
    writer.beginPage(page.name);
    for (const ShapeData& shape : page.shapes) writeShape(writer, shape);
    writer.endContainer();
  }
  // Masters follow the pages, so a shape on a page can name a master whose element comes later in
  // the file.
  for (const MasterData& master : document.masters) {
    writer.beginMaster(master.name);
    for (const ShapeData& shape : master.shapes) writeShape(writer, shape);
    writer.endContainer();
  }
}

}  // namespace

std::string documentXml(const DocumentData& document) {
  DocumentWriter writer(document.kind);
  writeAll(writer, document);
  return writer.text();
}

void writeDocument(const DocumentData& document, const std::string& path) {
  DocumentWriter writer(document.kind);
  writeAll(writer, document);
  writer.save(path);
}

}  // namespace dvn::io
