#include "host/io/DocumentReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "host/Limits.h"
#include "host/io/FileError.h"

namespace dvn::io {
namespace {

// Whether an element or attribute has the name; stops at the first difference, so it never
// reads past the end of either.
bool named(const char* name, std::string_view expected) {
  for (char c : expected) {
    if (*name++ != c) return false;
  }
  return *name == '\0';
}

// The attribute of that name; a node's few attributes are looked at in place.
pugi::xml_attribute attributeOf(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (named(a.name(), name)) return a;
  }
  return {};
}

// Walks the parsed tree into a visitor; the first fault throws with its line.
class TreeReader {
 public:
  TreeReader(std::string_view text, const SourceMap& source, DocumentVisitor& visitor)
      : m_text(text), m_source(source), m_visitor(visitor) {}

  void document(const pugi::xml_node& root) {
    if (!named(root.name(), "drawvane")) fail(root, "not a Drawvane document");
    int version = intAttribute(root, "version");
    if (version > kFormatVersion) {
      fail(root, "written by a newer version of Drawvane (file format " + std::to_string(version) +
                     ", this version reads " + std::to_string(kFormatVersion) + ")");
    }
    if (version < 1) fail(root, "unknown file format version " + std::to_string(version));
    m_visitor.begin(kind(root), m_source);
    for (pugi::xml_node child : root.children()) {
      std::string_view name = child.name();
      if (name == "style") {
        m_visitor.style(required(child, "name").value());
      } else if (name == "page") {
        m_visitor.beginPage(required(child, "name").value(), offset(child));
        shapes(child);
      } else if (name == "master") {
        m_visitor.beginMaster(required(child, "name").value(), offset(child));
        shapes(child);
      } else {
        unexpected(child);
      }
    }
    m_visitor.finish();
  }

 private:
  [[noreturn]] void fail(const pugi::xml_node& node, std::string_view reason) const {
    throw FileError(FileError::Kind::Refused, m_source.message(offset(node), reason));
  }

  static std::size_t offset(const pugi::xml_node& node) {
    return static_cast<std::size_t>(node.offset_debug());
  }

  // Where a cell's formula stands in the text, found without asking the tree: a value parsed in
  // place points into it. Otherwise, where its element does.
  std::size_t offsetOf(const char* formula, const pugi::xml_node& cell) const {
    const std::uintptr_t place =
        reinterpret_cast<std::uintptr_t>(formula) - reinterpret_cast<std::uintptr_t>(m_text.data());
    return place < m_text.size() ? place : offset(cell);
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
    pugi::xml_attribute attribute = attributeOf(node, name);
    if (!attribute) {
      fail(node, "<" + std::string(node.name()) + "> lacks the attribute " + name);
    }
    return attribute;
  }

  struct CellAttributes {
    pugi::xml_attribute key;  // the name or index of the cell
    pugi::xml_attribute formula;
  };

  // A cell's two attributes, taken in the order they are written when they are so.
  CellAttributes cellAttributes(const pugi::xml_node& node, const char* key) const {
    const pugi::xml_attribute first = node.first_attribute();
    const pugi::xml_attribute second = first.next_attribute();
    if (named(first.name(), key) && named(second.name(), "f")) return {first, second};
    return {required(node, key), required(node, "f")};
  }

  int intAttribute(const pugi::xml_node& node, const char* name) const {
    return toInt(node, required(node, name).value(), name);
  }

  int optionalInt(const pugi::xml_node& node, const char* name) const {
    pugi::xml_attribute attribute = attributeOf(node, name);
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
    if (value != 0 && value != 1) {
      fail(node, "the attribute " + std::string(name) + " is not 0 or 1");
    }
    return value == 1;
  }

  DocumentKind kind(const pugi::xml_node& root) const {
    std::string_view type = required(root, "type").value();
    if (type == "drawing") return DocumentKind::Drawing;
    if (type == "stencil") return DocumentKind::Stencil;
    fail(root, "unknown document type \"" + std::string(type) + "\"");
  }

  void shapes(const pugi::xml_node& parent) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
      if (!named(child.name(), "shape")) unexpected(child);
      shape(child);
    }
    m_visitor.endContainer();
  }

  // Groups are read by recursion, so their depth is bounded; so is the count of shapes.
  void shape(const pugi::xml_node& node) {
    if (++m_shapes > limits::kShapesPerFile) {
      fail(node, "more than " + std::to_string(limits::kShapesPerFile) + " shapes in one file");
    }
    if (m_depth == limits::kGroupDepth) {
      fail(node, "groups nested deeper than " + std::to_string(limits::kGroupDepth) + " levels");
    }
    ShapeHeader header;
    header.id = intAttribute(node, "id");
    if (header.id <= 0) fail(node, "the shape ID is not positive");
    header.name = required(node, "name").value();
    header.group = shapeType(node);
    header.oneD = flag(node, "oned");
    header.style = attributeOf(node, "style").value();
    header.text = attributeOf(node, "text").value();
    header.master = attributeOf(node, "master").value();
    if (header.text.size() > limits::kTextLength) {
      fail(node, "a shape text longer than " + std::to_string(limits::kTextLength) + " characters");
    }
    header.offset = offset(node);
    m_visitor.beginShape(header);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      const char* name = child.name();
      if (named(name, "cell")) {
        const CellAttributes cell = cellAttributes(child, "n");
        const char* formula = cell.formula.value();
        m_visitor.cell(cell.key.value(), formula, offsetOf(formula, child));
      } else if (named(name, "section")) {
        section(child);
      } else if (named(name, "shape")) {
        if (!header.group) fail(child, "a shape that is not a group holds shapes");
        ++m_depth;
        shape(child);
        --m_depth;
      } else {
        unexpected(child);
      }
    }
    m_visitor.endShape();
  }

  bool shapeType(const pugi::xml_node& node) const {
    std::string_view type = attributeOf(node, "type").value();
    if (type.empty() || type == "shape") return false;
    if (type == "group") return true;
    fail(node, "unknown shape type \"" + std::string(type) + "\"");
  }

  void section(const pugi::xml_node& node) {
    m_visitor.beginSection(intAttribute(node, "n"), offset(node));
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (!named(child.name(), "row")) unexpected(child);
      m_visitor.beginRow(attributeOf(child, "name").value(), optionalInt(child, "tag"),
                         offset(child));
      for (pugi::xml_node cell = child.first_child(); cell; cell = cell.next_sibling()) {
        if (!named(cell.name(), "cell")) unexpected(cell);
        const CellAttributes attributes = cellAttributes(cell, "i");
        const char* formula = attributes.formula.value();
        m_visitor.rowCell(toInt(cell, attributes.key.value(), "i"), formula,
                          offsetOf(formula, cell));
      }
    }
  }

  std::string_view m_text;  // parsed in place: names and values point into it
  const SourceMap& m_source;
  DocumentVisitor& m_visitor;
  std::size_t m_shapes = 0;  // read so far
  int m_depth = 0;           // of the groups the shape being read is in
};

// Builds DocumentData from the elements read.
class DataBuilder : public DocumentVisitor {
 public:
  DataBuilder(DocumentData& data, SourceMap& source) : m_data(data), m_source(source) {}

  void begin(DocumentKind kind, const SourceMap& source) override {
    m_data.kind = kind;
    m_source = source;
  }
  void style(std::string_view name) override { m_data.styles.emplace_back(name); }

  void beginPage(std::string_view name, std::size_t offset) override {
    PageData& page = m_data.pages.emplace_back();
    page.name = name;
    page.offset = offset;
    m_open = {&page.shapes};
  }

  void beginMaster(std::string_view name, std::size_t offset) override {
    MasterData& master = m_data.masters.emplace_back();
    master.name = name;
    master.offset = offset;
    m_open = {&master.shapes};
  }

  void endContainer() override { m_open.clear(); }

  void beginShape(const ShapeHeader& header) override {
    ShapeData& shape = m_open.back()->emplace_back();
    shape.id = header.id;
    shape.name = header.name;
    shape.group = header.group;
    shape.oneD = header.oneD;
    shape.style = header.style;
    shape.text = header.text;
    shape.master = header.master;
    shape.offset = header.offset;
    m_shapes.push_back(&shape);
    m_open.push_back(&shape.children);
  }

  void endShape() override {
    m_shapes.pop_back();
    m_open.pop_back();
  }

  void cell(std::string_view name, std::string_view formula, std::size_t offset) override {
    m_shapes.back()->cells.push_back({std::string(name), std::string(formula), offset});
  }

  void beginSection(int number, std::size_t offset) override {
    m_shapes.back()->sections.push_back({number, {}, offset});
  }

  void beginRow(std::string_view name, int tag, std::size_t offset) override {
    m_shapes.back()->sections.back().rows.push_back({std::string(name), tag, {}, offset});
  }

  void rowCell(int index, std::string_view formula, std::size_t offset) override {
    m_shapes.back()->sections.back().rows.back().cells.push_back(
        {index, std::string(formula), offset});
  }

  void finish() override {}

 private:
  DocumentData& m_data;
  SourceMap& m_source;
  std::vector<std::vector<ShapeData>*> m_open;  // the shape lists being filled, innermost last
  std::vector<ShapeData*> m_shapes;             // the shapes being read, innermost last
};

[[noreturn]] void failRead(const std::string& path, const char* reason) {
  throw FileError(FileError::Kind::System, "cannot read " + path + ": " + reason);
}

// A file's bytes, read without first clearing the room they go to.
struct FileText {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
};

// A folder, FIFO or device is no document: what was given is wrong, not the system.
[[noreturn]] void refuseRead(const std::string& path) {
  throw FileError(FileError::Kind::Refused, "cannot read " + path + ": not a regular file");
}

// Whether text can begin an XML document: after a byte order mark and blanks, a '<'.
bool beginsAsXml(std::string_view head) {
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  const std::size_t first = head.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && head[first] == '<';
}

// Opens only a regular file: a FIFO or a device would block the open or the reading. The file
// is opened without waiting, in case another one was put in its place since it was looked at.
int openRegular(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) failRead(path, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) refuseRead(path);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) failRead(path, std::strerror(errno));
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    refuseRead(path);
  }
  return fd;
}

// Reads into `data` until `size` bytes are there; false at the end of the file.
bool readFully(int fd, char* data, std::size_t size, std::size_t& done) {
  while (done < size) {
    ssize_t got = ::read(fd, data + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) {
      errno = 0;
      return false;
    }
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// A file that does not begin as XML is refused from its first bytes, before it is read whole.
FileText readFile(const std::string& path) {
  int fd = openRegular(path);
  struct stat info {};
  ::fstat(fd, &info);
  FileText text;
  text.size = static_cast<std::size_t>(info.st_size);
  constexpr std::size_t kHead = 4096;
  char head[kHead];
  std::size_t headSize = 0;
  const bool gotHead = readFully(fd, head, std::min(kHead, text.size), headSize);
  const int headError = errno;
  if (gotHead && text.size > 0 && !beginsAsXml({head, headSize})) {
    ::close(fd);
    throw FileError(FileError::Kind::Refused,
                    SourceMap(path, std::make_shared<const std::string>(head, headSize))
                        .message(0, "not a Drawvane document: it does not begin as XML"));
  }
  text.data = std::make_unique_for_overwrite<char[]>(text.size);
  std::memcpy(text.data.get(), head, headSize);
  std::size_t done = headSize;
  if (!gotHead || !readFully(fd, text.data.get(), text.size, done)) {
    const int error = gotHead ? errno : headError;
    ::close(fd);
    failRead(path, error == 0 ? "the file shrank while it was read" : std::strerror(error));
  }
  ::close(fd);
  return text;
}

// Parses the text where it lies, changing it, and walks the tree into the visitor.
void parseInPlace(char* text, std::size_t size, const SourceMap& source, DocumentVisitor& visitor) {
  pugi::xml_document xml;
  pugi::xml_parse_result parsed = xml.load_buffer_inplace(text, size);
  if (!parsed) {
    throw FileError(FileError::Kind::Refused,
                    source.message(static_cast<std::size_t>(parsed.offset), parsed.description()));
  }
  pugi::xml_node root = xml.document_element();
  if (!root) {
    throw FileError(FileError::Kind::Refused, source.message(size, "not a Drawvane document"));
  }
  TreeReader({text, size}, source, visitor).document(root);
}

}  // namespace

void parseDocument(std::string text, const std::string& fileName, DocumentVisitor& visitor) {
  SourceMap source(fileName, std::make_shared<const std::string>(text));
  parseInPlace(text.data(), text.size(), source, visitor);
}

void readDocument(const std::string& path, DocumentVisitor& visitor) {
  FileText text = readFile(path);
  parseInPlace(text.data.get(), text.size, SourceMap(path, text.size), visitor);
}

ReadDocument parseDocumentData(std::string text, const std::string& fileName) {
  ReadDocument result;
  DataBuilder builder(result.document, result.source);
  parseDocument(std::move(text), fileName, builder);
  return result;
}

ReadDocument readDocumentData(const std::string& path) {
  ReadDocument result;
  DataBuilder builder(result.document, result.source);
  readDocument(path, builder);
  return result;
}

}  // namespace dvn::io
