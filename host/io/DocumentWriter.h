#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/io/DocumentData.h"

namespace dvn::io {

// Builds a document's file element by element, in file order: styles, then each page or
// master with its shapes; within a shape its cells, its sections with their rows and cells,
// then its member shapes.
class DocumentWriter {
 public:
  explicit DocumentWriter(DocumentKind kind);
  ~DocumentWriter();
  DocumentWriter(const DocumentWriter&) = delete;
  DocumentWriter& operator=(const DocumentWriter&) = delete;

  void style(std::string_view name);
  void beginPage(std::string_view name);
  void beginMaster(std::string_view name);
  void endContainer();
  // `master`: the master the shape is an instance of; empty for none.
  void beginShape(int id, std::string_view name, bool group, bool oneD, std::string_view style,
                  std::string_view text, std::string_view master);
  void endShape();
  void cell(std::string_view name, std::string_view formula);
  void beginSection(int number);
  void beginRow(std::string_view name, int tag);
  void rowCell(int index, std::string_view formula);

  std::string text() const;
  // Writes the file atomically: the old file stays as it was unless the new one was written
  // completely. Throws FileError (System) saying why it could not be saved.
  void save(const std::string& path) const;

 private:
  struct Tree;
  std::unique_ptr<Tree> m_tree;
};

// The file text of a document.
std::string documentXml(const DocumentData& document);
// Writes the document to `path` atomically, as DocumentWriter::save does.
void writeDocument(const DocumentData& document, const std::string& path);

}  // namespace dvn::io
