#include <algorithm>
#include <unordered_set>

#include "host/model/CellLayout.h"
#include "host/model/DocumentModel.h"
#include "host/model/Failure.h"
#include "host/model/NameText.h"

namespace dvn::model::detail {

using api::ErrorCode;
using formula::CellId;
using formula::kNoCell;

// Builds a document from file data: all shapes and cells first, then every formula in one
// batch, so that references between shapes resolve in any order.
class DocumentModel::Loader {
 public:
  Loader(DocumentModel& doc, const io::SourceMap& source) : m_doc(doc), m_source(source) {}

  void load(const io::DocumentData& data) {
    m_doc.m_styles = data.styles;
    for (const io::PageData& page : data.pages) addShapes(m_doc.addPage(page.name), page.shapes);
    for (const io::MasterData& master : data.masters) {
      addShapes(m_doc.addMaster(master.name), master.shapes);
    }
    m_doc.m_nextShapeId = m_nextId;
    writeFormulas();
  }

 private:
  struct Pending {
    CellId cell;
    const std::string* formula;
    std::size_t offset;
  };

  [[noreturn]] void refuse(std::size_t offset, const std::string& reason) const {
    fail(ErrorCode::BadFile, m_source.message(offset, reason));
  }

  void addShapes(int container, const std::vector<io::ShapeData>& shapes) {
    for (const io::ShapeData& shape : shapes) {
      int id = add(shape, container, 0);
      m_doc.container(container).shapes.push_back(id);
    }
  }

  int add(const io::ShapeData& data, int container, int parent) {
    if (!m_ids.insert(data.id).second) {
      refuse(data.offset, "a second shape with the ID " + std::to_string(data.id));
    }
    if (data.name.empty()) refuse(data.offset, "a shape without a name");
    Container& place = m_doc.container(container);
    if (!place.names.emplace(nameKey(data.name), data.id).second) {
      refuse(data.offset, "a second shape named \"" + data.name + "\" on the same page or master");
    }
    reserveId(data);
    auto record = std::make_unique<ShapeRecord>();
    ShapeRecord& shape = *record;
    shape.id = data.id;
    shape.name = data.name;
    shape.group = data.group;
    shape.oneD = data.oneD;
    shape.style = data.style;
    shape.text = data.text;
    shape.container = container;
    shape.parent = parent;
    m_doc.m_shapes.emplace(shape.id, std::move(record));
    addObjectCells(shape, data);
    for (const io::SectionData& section : data.sections) addSection(shape, section);
    for (const io::ShapeData& member : data.children) {
      shape.members.push_back(add(member, container, shape.id));
    }
    return shape.id;
  }

  // Later shapes must not take an ID, or a "Sheet.<ID>" name, that the file already uses.
  void reserveId(const io::ShapeData& data) {
    m_nextId = std::max(m_nextId, data.id + 1);
    const std::string& name = data.name;
    if (name.size() > 6 && name.size() < 16 && sameName(name.substr(0, 6), "Sheet.") &&
        std::all_of(name.begin() + 6, name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      m_nextId = std::max(m_nextId, std::stoi(name.substr(6)) + 1);
    }
  }

  void addObjectCells(ShapeRecord& shape, const io::ShapeData& data) {
    for (int i = 0; i < api::cell::ObjectCount; ++i) {
      shape.object[static_cast<std::size_t>(i)] =
          (isOneDCell(i) && !shape.oneD) ? kNoCell : m_doc.newCell(shape.id);
    }
    m_doc.m_store.setEventCell(shape.object[api::cell::EventDblClick], true);
    for (const io::NamedCell& cell : data.cells) {
      int index = objectCellIndex(cell.name);
      if (index < 0 || index == api::cell::TheText || (isOneDCell(index) && !shape.oneD)) {
        refuse(cell.offset, "a shape has no cell \"" + cell.name + "\"");
      }
      m_pending.push_back(
          {shape.object[static_cast<std::size_t>(index)], &cell.formula, cell.offset});
    }
    m_texts.push_back(&shape);
  }

  void addSection(ShapeRecord& shape, const io::SectionData& data) {
    const SectionLayout* layout = findSection(data.number);
    if (!layout) refuse(data.offset, "there is no section " + std::to_string(data.number));
    if (shape.sections.count(data.number)) {
      refuse(data.offset, "a second section " + std::to_string(data.number));
    }
    SectionRecord& section = shape.sections[data.number];
    for (const io::RowData& row : data.rows) {
      if (layout->namedRows && !isValidRowName(row.name)) {
        refuse(row.offset, "\"" + row.name + "\" is not a row name");
      }
      RowRecord record = m_doc.newRow(shape.id, data.number, row.tag);
      record.name = row.name;
      for (const io::RowCell& cell : row.cells) {
        if (cell.index < 0 || cell.index >= static_cast<int>(record.cells.size())) {
          refuse(cell.offset, "the row has no cell " + std::to_string(cell.index));
        }
        m_pending.push_back(
            {record.cells[static_cast<std::size_t>(cell.index)], &cell.formula, cell.offset});
      }
      section.rows.push_back(std::move(record));
    }
  }

  void writeFormulas() {
    LenientReferences lenient(m_doc);
    m_doc.m_store.beginBatch();
    for (ShapeRecord* shape : m_texts) m_doc.writeText(*shape);
    for (const Pending& pending : m_pending) {
      try {
        m_doc.m_store.setFormula(pending.cell, *pending.formula, true);
      } catch (const formula::FormulaError& error) {
        refuse(pending.offset,
               "the formula \"" + *pending.formula + "\" is refused: " + error.what());
      }
    }
    m_doc.m_store.endBatch();
  }

  DocumentModel& m_doc;
  const io::SourceMap& m_source;
  std::unordered_set<int> m_ids;
  int m_nextId = 1;
  std::vector<Pending> m_pending;
  std::vector<ShapeRecord*> m_texts;
};

std::unique_ptr<DocumentModel> DocumentModel::fromData(int serial, api::DocumentType type,
                                                       const io::DocumentData& data,
                                                       const io::SourceMap& source) {
  auto doc = std::make_unique<DocumentModel>(serial, type);
  Loader(*doc, source).load(data);
  return doc;
}

namespace {

io::ShapeData shapeData(const DocumentModel& doc, const ShapeRecord& shape,
                        const std::unordered_map<int, std::unique_ptr<ShapeRecord>>& shapes) {
  io::ShapeData data;
  data.id = shape.id;
  data.name = shape.name;
  data.group = shape.group;
  data.oneD = shape.oneD;
  data.style = shape.style;
  data.text = shape.text;
  for (int i = 0; i < api::cell::ObjectCount; ++i) {
    CellId cell = shape.object[static_cast<std::size_t>(i)];
    if (i == api::cell::TheText || cell == kNoCell || doc.formula(cell).empty()) continue;
    data.cells.push_back({std::string(objectCellName(i)), doc.formula(cell), 0});
  }
  for (const auto& [number, section] : shape.sections) {
    io::SectionData& sectionData = data.sections.emplace_back();
    sectionData.number = number;
    for (const RowRecord& row : section.rows) {
      io::RowData& rowData = sectionData.rows.emplace_back();
      rowData.name = row.name;
      rowData.tag = row.tag;
      for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const std::string& text = doc.formula(row.cells[i]);
        if (!text.empty()) rowData.cells.push_back({static_cast<int>(i), text, 0});
      }
    }
  }
  for (int member : shape.members) {
    data.children.push_back(shapeData(doc, *shapes.at(member), shapes));
  }
  return data;
}

}  // namespace

io::DocumentData DocumentModel::toData() const {
  io::DocumentData data;
  data.kind =
      m_type == api::DocumentType::Stencil ? io::DocumentKind::Stencil : io::DocumentKind::Drawing;
  data.styles = m_styles;
  auto shapesOf = [&](const Container& container) {
    std::vector<io::ShapeData> shapes;
    for (int id : container.shapes) shapes.push_back(shapeData(*this, *m_shapes.at(id), m_shapes));
    return shapes;
  };
  for (int id : m_pages) {
    const Container& page = *m_containers.at(id);
    data.pages.push_back({page.name, shapesOf(page), 0});
  }
  for (int id : m_masters) {
    const Container& master = *m_containers.at(id);
    data.masters.push_back({master.name, shapesOf(master), 0});
  }
  return data;
}

}  // namespace dvn::model::detail
