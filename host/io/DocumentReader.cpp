#include "host/io/DocumentReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include "host/io/FileError.h"

namespace dvn::io {
namespace {

// Walks the parsed tree into DocumentData; the first fault throws with its line.
class TreeReader {
 public:
  explicit TreeReader(const SourceMap& source) : m_source(source) {}

  DocumentData document(const pugi::xml_node& root) {
    if (std::strcmp(root.name(), "drawvane") != 0) fail(root, "not a Drawvane document");
    int version = intAttribute(root, "version");
    if (version > kFormatVersion) {
      fail(root, "written by a newer version of Drawvane (file format " + std::to_string(version) +
                     ", this version reads " + std::to_string(kFormatVersion) + ")");
    }
    if (version < 1) fail(root, "unknown file format version " + std::to_string(version));
    DocumentData doc;
    doc.kind = kind(root);
    for (pugi::xml_node child : root.children()) {
      std::string_view name = child.name();
      if (name == "style") {
        doc.styles.push_back(requiredText(child, "name"));
      } else if (name == "page") {
        doc.pages.push_back(page(child));
      } else if (name == "master") {
        doc.masters.push_back(master(child));
      } else {
        unexpected(child);
      }
    }
    return doc;
  }

 private:
  [[noreturn]] void fail(const pugi::xml_node& node, std::string_view reason) const {
    throw FileError(FileError::Kind::Refused, m_source.message(offset(node), reason));
  }

  static std::size_t offset(const pugi::xml_node& node) {
    return static_cast<std::size_t>(node.offset_debug());
  }

  [[noreturn]] void unexpected(const pugi::xml_node& node) const {
    if (node.type() == pugi::node_element) {
      fail(node, "unexpected element <" + std::string(node.name()) + ">");
    }
    std::string_view text = node.value();
    std::size_t blanks = std::min(text.find_first_not_of(" \t\r\n"), text.size());
    throw FileError(FileError::Kind::Refused,
                    m_source.message(offset(node) + blanks, "unexpected text"));
  }

  pugi::xml_attribute required(const pugi::xml_node& node, const char* name) const {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
      fail(node, "<" + std::string(node.name()) + "> lacks the attribute " + name);
    }
    return attribute;
  }

  std::string requiredText(const pugi::xml_node& node, const char* name) const {
    return required(node, name).value();
  }

  int intAttribute(const pugi::xml_node& node, const char* name) const {
    return toInt(node, required(node, name).value(), name);
  }

  int optionalInt(const pugi::xml_node& node, const char* name) const {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? toInt(node, attribute.value(), name) : 0;
  }

  int toInt(const pugi::xml_node& node, std::string_view text, const char* name) const {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
      fail(node, "the attribute " + std::string(name) + " is not a whole number");
    }
    return value;
  }

  bool flag(const pugi::xml_node& node, const char* name) const {
    int value = optionalInt(node, name);
    if (value != 0 && value != 1)
      fail(node, "the attribute " + std::string(name) + " is not 0 or 1");
    return value == 1;
  }

  DocumentKind kind(const pugi::xml_node& root) const {
    std::string_view type = required(root, "type").value();
    if (type == "drawing") return DocumentKind::Drawing;
    if (type == "stencil") return DocumentKind::Stencil;
    fail(root, "unknown document type \"" + std::string(type) + "\"");
  }

  PageData page(const pugi::xml_node& node) {
    PageData page{requiredText(node, "name"), {}, offset(node)};
    shapes(node, page.shapes);
    return page;
  }

  MasterData master(const pugi::xml_node& node) {
    MasterData master{requiredText(node, "name"), {}, offset(node)};
    shapes(node, master.shapes);
    return master;
  }

  void shapes(const pugi::xml_node& parent, std::vector<ShapeData>& out) {
    for (pugi::xml_node child : parent.children()) {
      if (std::strcmp(child.name(), "shape") != 0) unexpected(child);
      out.push_back(shape(child));
    }
  }

  ShapeData shape(const pugi::xml_node& node) {
    ShapeData shape;
    shape.id = intAttribute(node, "id");
    if (shape.id <= 0) fail(node, "the shape ID is not positive");
    shape.name = requiredText(node, "name");
    shape.group = shapeType(node);
    shape.oneD = flag(node, "oned");
    shape.style = node.attribute("style").value();
    shape.text = node.attribute("text").value();
    shape.offset = offset(node);
    for (pugi::xml_node child : node.children()) {
      std::string_view name = child.name();
      if (name == "cell") {
        shape.cells.push_back({requiredText(child, "n"), requiredText(child, "f"), offset(child)});
      } else if (name == "section") {
        shape.sections.push_back(section(child));
      } else if (name == "shape") {
        if (!shape.group) fail(child, "a shape that is not a group holds shapes");
        shape.children.push_back(this->shape(child));
      } else {
        unexpected(child);
      }
    }
    return shape;
  }

  bool shapeType(const pugi::xml_node& node) const {
    std::string_view type = node.attribute("type").value();
    if (type.empty() || type == "shape") return false;
    if (type == "group") return true;
    fail(node, "unknown shape type \"" + std::string(type) + "\"");
  }

  SectionData section(const pugi::xml_node& node) {
    SectionData section{intAttribute(node, "n"), {}, offset(node)};
    for (pugi::xml_node child : node.children()) {
      if (std::strcmp(child.name(), "row") != 0) unexpected(child);
      section.rows.push_back(row(child));
    }
    return section;
  }

  RowData row(const pugi::xml_node& node) {
    RowData row{node.attribute("name").value(), optionalInt(node, "tag"), {}, offset(node)};
    for (pugi::xml_node child : node.children()) {
      if (std::strcmp(child.name(), "cell") != 0) unexpected(child);
      row.cells.push_back({intAttribute(child, "i"), requiredText(child, "f"), offset(child)});
    }
    return row;
  }

  const SourceMap& m_source;
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw FileError(FileError::Kind::System, "cannot open " + path + ": " + std::strerror(errno));
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    throw FileError(FileError::Kind::System, "cannot read " + path + ": " + std::strerror(errno));
  }
  return text;
}

}  // namespace

ReadDocument parseDocument(std::string text, const std::string& fileName) {
  ReadDocument result;
  result.source = SourceMap(fileName, text);
  pugi::xml_document xml;
  pugi::xml_parse_result parsed = xml.load_buffer_inplace(text.data(), text.size());
  if (!parsed) {
    throw FileError(
        FileError::Kind::Refused,
        result.source.message(static_cast<std::size_t>(parsed.offset), parsed.description()));
  }
  pugi::xml_node root = xml.document_element();
  if (!root) {
    throw FileError(FileError::Kind::Refused,
                    result.source.message(text.size(), "not a Drawvane document"));
  }
  result.document = TreeReader(result.source).document(root);
  return result;
}

ReadDocument readDocument(const std::string& path) {
  return parseDocument(readFile(path), path);
}

}  // namespace dvn::io
