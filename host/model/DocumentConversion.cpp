/*
 * Converts a document to and from its file text, for saving, loading and snapshots. Writing walks
 * styles, pages and masters, with the members of a group nested inside it. Reading runs the other
 * way: the parser calls the loader element by element, the loader builds records and cells at once
 * but queues the formulas, and the last call writes them. The document is handed over after
 * parsing has succeeded; a refusal throws, and the half-built one goes with the loader.
 */
#include <algorithm>

#include "host/formula/Excerpt.h"
#include "host/io/DocumentReader.h"
#include "host/io/DocumentWriter.h"
#include "host/io/FileError.h"
#include "host/model/CellLayout.h"
#include "host/model/DocumentModel.h"
#include "host/model/Failure.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::CellId;
using formula::kNoCell;

namespace {
// Leaves room to add 1 to the largest ID without overflowing an int, as the next free ID needs.
constexpr int kLargestId = 999'999'999;
// A file holds about one cell for so many bytes.
constexpr std::size_t kBytesPerCell = 32;
}  // namespace

// Builds a document from a file as it is read: all shapes and cells first, then every formula
// in one batch, so that references between shapes resolve in any order.
class DocumentModel::Loader : public io::DocumentVisitor {
 public:
  explicit Loader(int serial) : m_serial(serial) {}

  std::unique_ptr<DocumentModel> take() { return std::move(m_doc); }

  // Must come before the other callbacks, which write into the document made here. It is built
  // bare instead of through create(), whose first page and default styles would otherwise stand
  // beside those of the file.
  void begin(io::DocumentKind kind, const io::SourceMap& source) override {
    m_source = &source;
    m_doc = std::make_unique<DocumentModel>(m_serial, kind == io::DocumentKind::Stencil
                                                          ? api::DocumentType::Stencil
                                                          : api::DocumentType::Drawing);
    // An estimate that saves reallocations and limits nothing: a source of 64,000 bytes reserves
    // room for 2,000 cells.
    const std::size_t cells = source.size() / kBytesPerCell;
    m_doc->m_store.reserve(cells);
    m_doc->m_owners.reserve(cells);
    m_pending.reserve(cells);
  }

  void style(std::string_view name) override { m_doc->m_styles.emplace_back(name); }

  void beginPage(std::string_view name, std::size_t) override {
    m_container = m_doc->addPage(std::string(name));
  }

  void beginMaster(std::string_view name, std::size_t) override {
    m_container = m_doc->addMaster(std::string(name));
  }

  void endContainer() override { m_container = 0; }

  // Calls nest: a shape that begins while another is open is listed as that one's member,
  // otherwise on the page or master being read. add() must run before the push, since it takes the
  // innermost open shape as the parent.
  void beginShape(const io::ShapeHeader& header) override {
    ShapeRecord& shape = add(header);
    if (m_open.empty()) {
      m_doc->container(m_container).shapes.push_back(shape.id);
    } else {
      m_open.back()->members.push_back(shape.id);
    }
    m_open.push_back(&shape);
    m_section = nullptr;
    m_objectCell = -1;
    m_slot = 0;
  }

  // The enclosing group becomes current again. The slot restarts so that cells of the group read
  // after a member form a run of their own instead of being numbered on from the group's earlier
  // cells.
  void endShape() override {
    m_open.pop_back();
    m_section = nullptr;
    m_objectCell = -1;
    m_slot = 0;
  }

  void cell(std::string_view name, std::string_view formula, std::size_t offset) override {
    ShapeRecord& shape = *m_open.back();
    const int index = objectCellIndex(name, m_objectCell);
    m_objectCell = index;
    // The text cell is refused because the text comes with the shape header and goes through
    // writeText. The 1-D cells are refused in a 2-D shape because addObjectCells left kNoCell in
    // their places.
    if (index < 0 || index == api::cell::TheText || (isOneDCell(index) && !shape.oneD)) {
      refuse(offset, "a shape has no cell \"" + std::string(name) + "\"");
    }
    addPending(shape.object[static_cast<std::size_t>(index)], formula, offset);
  }

  void beginSection(int number, std::size_t offset) override {
    ShapeRecord& shape = *m_open.back();
    m_layout = findSection(number);
    if (!m_layout) refuse(offset, "there is no section " + std::to_string(number));
    if (shape.sections.count(number)) refuse(offset, "a second section " + std::to_string(number));
    m_section = &shape.sections[number];
    m_sectionNumber = number;
  }

  void beginRow(std::string_view name, int tag, std::size_t offset) override {
    if (m_layout->namedRows && !isValidRowName(name)) {
      refuse(offset, "\"" + std::string(name) + "\" is not a row name");
    }
    RowRecord row = m_doc->newRow(m_open.back()->id, m_sectionNumber, tag);
    row.name = std::string(name);
    m_section->rows.push_back(std::move(row));
  }

  void rowCell(int index, std::string_view formula, std::size_t offset) override {
    std::vector<CellId>& cells = m_section->rows.back().cells;
    if (index < 0 || index >= static_cast<int>(cells.size())) {
      refuse(offset, "the row has no cell " + std::to_string(index));
    }
    addPending(cells[static_cast<std::size_t>(index)], formula, offset);
  }

  // Texts and formulas go into one batch, computed at its end. `lenient` is declared first and so
  // lasts until the batch has ended: a reference to a cell that the file lacks binds to the
  // placeholder meanwhile.
  void finish() override {
    m_doc->m_nextShapeId = m_nextId;
    LenientReferences lenient(*m_doc);
    formula::CellStore& store = m_doc->m_store;
    store.beginBatch();
    for (ShapeRecord* shape : m_texts) m_doc->writeText(*shape);
    writeFormulas(store);
    store.endBatchComputingAll();
  }

 private:
  struct Pending {
    CellId cell;
    // A view into the text being parsed, which must therefore last until finish() has run.
    std::string_view formula;
    std::size_t offset;
    std::size_t slot;  // its place among the cells read in a row from one shape
  };

  // A shape mostly repeats the formulas of the shape read before it, cell for cell: those are
  // copied from there, without looking their texts up.
  void writeFormulas(formula::CellStore& store) {
    std::vector<const Pending*> previous, current;
    for (const Pending& pending : m_pending) {
      // Slot 0 starts another run, and the run just finished becomes the one to compare with. If
      // that held "1 in", "2 in" and the new one holds "1 in", "3 in", slot 0 is copied and slot 1
      // is set from its text. Slots past the end of the earlier run have no counterpart and are
      // set from text.
      if (pending.slot == 0) std::swap(previous, current), current.clear();
      const Pending* same = pending.slot < previous.size() ? previous[pending.slot] : nullptr;
      try {
        if (same && same->formula == pending.formula) {
          store.copyFormula(pending.cell, same->cell, true);
        } else {
          store.setFormula(pending.cell, pending.formula, true);
        }
      } catch (const formula::FormulaError& error) {
        refuse(pending.offset, "the formula \"" + formula::excerpt(pending.formula) +
                                   "\" is refused: " + error.what());
      }
      // The pointers stay valid because m_pending no longer grows once writing has begun.
      current.push_back(&pending);
    }
  }

  void addPending(CellId cell, std::string_view formula, std::size_t offset) {
    m_pending.push_back({cell, formula, offset, m_slot++});
  }

  [[noreturn]] void refuse(std::size_t offset, const std::string& reason) const {
    fail(ErrorCode::BadFile, m_source->message(offset, reason));
  }

  // IDs must be unique in the whole document but names only within one page or master, where
  // inserting the name is itself the test for a duplicate. The returned reference stays good while
  // more shapes are added, because the map owns the record through a pointer.
  ShapeRecord& add(const io::ShapeHeader& header) {
    if (header.id > kLargestId) refuse(header.offset, "the shape ID is too large");
    if (m_doc->m_shapes.count(header.id)) {
      refuse(header.offset, "a second shape with the ID " + std::to_string(header.id));
    }
    if (header.name.empty()) refuse(header.offset, "a shape without a name");
    if (!isUtf8(header.name)) refuse(header.offset, "a shape name that is not UTF-8 text");
    Container& place = m_doc->container(m_container);
    if (!place.names.insert(header.name, header.id)) {
      refuse(header.offset, "a second shape named \"" + std::string(header.name) +
                                "\" on the same page or master");
    }
    reserveId(header);
    auto record = std::make_unique<ShapeRecord>();
    ShapeRecord& shape = *record;
    shape.id = header.id;
    shape.name = std::string(header.name);
    shape.group = header.group;
    shape.oneD = header.oneD;
    shape.style = std::string(header.style);
    shape.text = std::string(header.text);
    if (!isUtf8(header.master)) refuse(header.offset, "a master name that is not UTF-8 text");
    shape.master = std::string(header.master);
    shape.container = m_container;
    shape.parent = m_open.empty() ? 0 : m_open.back()->id;
    m_doc->m_shapes.emplace(shape.id, std::move(record));
    m_doc->addObjectCells(shape);
    m_texts.push_back(&shape);
    return shape;
  }

  // Later shapes must not take an ID, or a "Sheet.<ID>" name, that the file already uses.
  void reserveId(const io::ShapeHeader& header) {
    m_nextId = std::max(m_nextId, header.id + 1);
    std::string_view name = header.name;
    // A length of 7 to 15 leaves 1 to 9 digits after the prefix, so stoi cannot overflow. A first
    // shape with ID 5 named "Sheet.12" moves the next ID to 6 and then to 13.
    if (name.size() > 6 && name.size() < 16 && sameName(name.substr(0, 6), "Sheet.") &&
        std::all_of(name.begin() + 6, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      m_nextId = std::max(m_nextId, std::stoi(std::string(name.substr(6))) + 1);
    }
  }

  int m_serial;
  const io::SourceMap* m_source = nullptr;
  std::unique_ptr<DocumentModel> m_doc;
  int m_container = 0;
  std::vector<ShapeRecord*> m_open;  // the shapes being read, innermost last
  const SectionLayout* m_layout = nullptr;
  SectionRecord* m_section = nullptr;
  int m_sectionNumber = 0;
  int m_objectCell = -1;  // the index of the object cell read last
  int m_nextId = 1;
  std::vector<Pending> m_pending;
  std::size_t m_slot = 0;  // the next cell's among those read in a row from one shape
  std::vector<ShapeRecord*> m_texts;
};

std::unique_ptr<DocumentModel> DocumentModel::load(int serial, const std::string& path) {
  Loader loader(serial);
  try {
    io::readDocument(path, loader);
  } catch (const io::FileError& error) {
    fail(error.kind() == io::FileError::Kind::Refused ? ErrorCode::BadFile : ErrorCode::Io,
         error.what());
  }
  return loader.take();
}

std::string DocumentModel::snapshot() const {
  io::DocumentWriter writer(m_type == api::DocumentType::Stencil ? io::DocumentKind::Stencil
                                                                 : io::DocumentKind::Drawing);
  write(writer);
  return writer.text();
}

// Reads through the same loader as a file, with a fixed phrase where messages would name the path.
// A parse error here does not concern a user's file, so it is reported as Failed.
std::unique_ptr<DocumentModel> DocumentModel::fromSnapshot(int serial, std::string text) {
  Loader loader(serial);
  try {
    io::parseDocument(std::move(text), "the undo history", loader);
  } catch (const io::FileError& error) {
    fail(ErrorCode::Failed, error.what());
  }
  return loader.take();
}

// Cells without a formula are left out, but rows are written even when empty and row cells carry
// their index, so positions survive reloading. Members are written before the shape ends, which is
// how the loader knows their parent.
void DocumentModel::writeShape(io::DocumentWriter& writer, const ShapeRecord& shape) const {
  writer.beginShape(shape.id, shape.name, shape.group, shape.oneD, shape.style, shape.text,
                    shape.master);
  for (int i = 0; i < api::cell::ObjectCount; ++i) {
    CellId cell = shape.object[static_cast<std::size_t>(i)];
    // The loader refuses both: the text went out with the shape header, and kNoCell marks a 1-D
    // cell the shape does not have.
    if (i == api::cell::TheText || cell == kNoCell) continue;
    const std::string& text = m_store.formula(cell);
    if (!text.empty()) writer.cell(objectCellName(i), text);
  }
  for (const auto& [number, section] : shape.sections) {
    writer.beginSection(number);
    for (const RowRecord& row : section.rows) {
      writer.beginRow(row.name, row.tag);
      for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const std::string& text = m_store.formula(row.cells[i]);
        if (!text.empty()) writer.rowCell(static_cast<int>(i), text);
      }
    }
  }
  for (int member : shape.members) writeShape(writer, *m_shapes.at(member));
  writer.endShape();
}

// Lists go out in their own order, which the loader restores by appending. Shape IDs are kept;
// container IDs are not written, so pages and masters are numbered anew on loading.
void DocumentModel::write(io::DocumentWriter& writer) const {
  for (const std::string& style : m_styles) writer.style(style);
  for (int id : m_pages) {
    const Container& page = *m_containers.at(id);
    writer.beginPage(page.name);
    for (int shape : page.shapes) writeShape(writer, *m_shapes.at(shape));
    writer.endContainer();
  }
  for (int id : m_masters) {
    const Container& master = *m_containers.at(id);
    writer.beginMaster(master.name);
    for (int shape : master.shapes) writeShape(writer, *m_shapes.at(shape));
    writer.endContainer();
  }
}

void DocumentModel::save(const std::string& path) const {
  io::DocumentWriter writer(m_type == api::DocumentType::Stencil ? io::DocumentKind::Stencil
                                                                 : io::DocumentKind::Drawing);
  write(writer);
  try {
    // The path is first used here, when the whole document has been written into the writer.
    writer.save(path);
  } catch (const io::FileError& error) {
    fail(ErrorCode::Io, error.what());
  }
}

}  // namespace dvn::model::detail
