#include "host/io/DocumentWriter.h"

#include <pugixml.hpp>

#include "host/io/AtomicFile.h"

namespace dvn::io {
namespace {

class StringWriter : public pugi::xml_writer {
 public:
  explicit StringWriter(std::string& out) : m_out(out) {}
  void write(const void* data, size_t size) override {
    m_out.append(static_cast<const char*>(data), size);
  }

 private:
  std::string& m_out;
};

void writeRow(pugi::xml_node parent, const RowData& row) {
  pugi::xml_node node = parent.append_child("row");
  if (!row.name.empty()) node.append_attribute("name").set_value(row.name.c_str());
  if (row.tag != 0) node.append_attribute("tag").set_value(row.tag);
  for (const RowCell& cell : row.cells) {
    pugi::xml_node cellNode = node.append_child("cell");
    cellNode.append_attribute("i").set_value(cell.index);
    cellNode.append_attribute("f").set_value(cell.formula.c_str());
  }
}

void writeShape(pugi::xml_node parent, const ShapeData& shape) {
  pugi::xml_node node = parent.append_child("shape");
  node.append_attribute("id").set_value(shape.id);
  node.append_attribute("name").set_value(shape.name.c_str());
  node.append_attribute("type").set_value(shape.group ? "group" : "shape");
  if (shape.oneD) node.append_attribute("oned").set_value(1);
  if (!shape.style.empty()) node.append_attribute("style").set_value(shape.style.c_str());
  if (!shape.text.empty()) node.append_attribute("text").set_value(shape.text.c_str());
  for (const NamedCell& cell : shape.cells) {
    pugi::xml_node cellNode = node.append_child("cell");
    cellNode.append_attribute("n").set_value(cell.name.c_str());
    cellNode.append_attribute("f").set_value(cell.formula.c_str());
  }
  for (const SectionData& section : shape.sections) {
    pugi::xml_node sectionNode = node.append_child("section");
    sectionNode.append_attribute("n").set_value(section.number);
    for (const RowData& row : section.rows) writeRow(sectionNode, row);
  }
  for (const ShapeData& child : shape.children) writeShape(node, child);
}

void writeShapes(pugi::xml_node parent, const std::vector<ShapeData>& shapes) {
  for (const ShapeData& shape : shapes) writeShape(parent, shape);
}

}  // namespace

std::string documentXml(const DocumentData& document) {
  pugi::xml_document xml;
  pugi::xml_node root = xml.append_child("drawvane");
  root.append_attribute("version").set_value(kFormatVersion);
  root.append_attribute("type").set_value(document.kind == DocumentKind::Stencil ? "stencil"
                                                                                 : "drawing");
  for (const std::string& style : document.styles) {
    root.append_child("style").append_attribute("name").set_value(style.c_str());
  }
  for (const PageData& page : document.pages) {
    pugi::xml_node node = root.append_child("page");
    node.append_attribute("name").set_value(page.name.c_str());
    writeShapes(node, page.shapes);
  }
  for (const MasterData& master : document.masters) {
    pugi::xml_node node = root.append_child("master");
    node.append_attribute("name").set_value(master.name.c_str());
    writeShapes(node, master.shapes);
  }
  std::string text;
  StringWriter writer(text);
  xml.save(writer, " ", pugi::format_indent | pugi::format_attribute_single_quote,
           pugi::encoding_utf8);
  return text;
}

void writeDocument(const DocumentData& document, const std::string& path) {
  replaceFile(path, documentXml(document));
}

}  // namespace dvn::io
