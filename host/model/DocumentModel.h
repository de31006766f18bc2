#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/api/Constants.h"
#include "host/formula/CellStore.h"
#include "host/model/ShapeRecord.h"
#include "host/model/UndoHistory.h"

namespace dvn::io {
class DocumentWriter;
}

namespace dvn::model::detail {

// Where a cell sits in its shape.
struct CellPlace {
  int section = 0;
  int row = 0;
  int cell = 0;
};

// One document: its pages, masters, styles and shapes, and the one cell store of all their
// cells, whose names it resolves. Every mutator throws api::HostError and changes nothing when
// it refuses.
class DocumentModel : public formula::Environment {
 public:
  // Called when an event cell runs DOCMD or OPENTEXTWIN.
  using CommandHandler = std::function<void(const ShapeRecord& shape, std::string_view function,
                                            std::span<const formula::Value> args)>;

  DocumentModel(int serial, api::DocumentType type);
  ~DocumentModel() override;
  DocumentModel(const DocumentModel&) = delete;
  DocumentModel& operator=(const DocumentModel&) = delete;

  // A new document as Documents.Add makes it: a drawing has one page and the three styles.
  static std::unique_ptr<DocumentModel> create(int serial, api::DocumentType type);
  // Reads a file. Throws HostError BadFile naming the file and line for a file that does not
  // make a document, Io when it cannot be read.
  static std::unique_ptr<DocumentModel> load(int serial, const std::string& path);
  // Writes the file atomically; throws HostError Io saying why it could not.
  void save(const std::string& path) const;
  // The document as its file would hold it, and a document rebuilt from that text.
  std::string snapshot() const;
  static std::unique_ptr<DocumentModel> fromSnapshot(int serial, std::string text);

  int serial() const { return m_serial; }
  api::DocumentType type() const { return m_type; }
  void setCommandHandler(CommandHandler handler) { m_commandHandler = std::move(handler); }

  const std::string& fullName() const { return m_fullName; }
  void setFullName(std::string path) { m_fullName = std::move(path); }
  const std::string& untitledName() const { return m_untitledName; }
  void setUntitledName(std::string name) { m_untitledName = std::move(name); }
  bool readOnly() const { return m_readOnly; }
  void setReadOnly(bool on) { m_readOnly = on; }
  // Changed since it was made, opened or last saved, as far as the undo history knows.
  bool modified() const { return m_history.modified(); }

  // Containers.
  const std::vector<int>& pages() const { return m_pages; }
  const std::vector<int>& masters() const { return m_masters; }
  Container& container(int id);  // throws NotFound
  int addPage(std::string name);
  int addMaster(std::string name);
  // The master of that name (any letter case); 0 when there is none.
  int findMaster(std::string_view name) const;
  const std::vector<std::string>& styles() const { return m_styles; }
  const std::string* findStyle(std::string_view name) const;

  // Shapes.
  ShapeRecord* findShape(int id);
  ShapeRecord& shape(int id);  // throws NotFound
  const std::vector<int>& siblingsOf(const ShapeRecord& shape);
  // Finds a shape by name in a container, or only inside one group when `within` is not 0.
  ShapeRecord* findByName(int container, std::string_view name, int within = 0);
  // The shape a reference from the cell names: its own when `shapeName` is empty.
  ShapeRecord* referredShape(formula::CellId from, std::string_view shapeName);
  int drawRectangle(int container, double x1, double y1, double x2, double y2);
  int drawLine(int container, double x1, double y1, double x2, double y2);
  void deleteShape(int id);
  void setName(int id, std::string_view name);  // "" gives "Sheet." + ID
  void setText(int id, std::string text);
  void setStyle(int id, std::string_view style);
  int duplicate(int id);                       // the copy, on top of the same parent
  int group(const std::vector<int>& members);  // the new group
  // Dissolves a group into its parent where it lay; members keep their places on the page.
  // Returns the members; throws BadArgument for a shape that is no group.
  std::vector<int> ungroup(int id);
  // Copies shapes of another document (or this one) onto the top of a container; the copies.
  // Copies from another document bring the masters they are instances of along.
  std::vector<int> copyShapesFrom(const DocumentModel& from, const std::vector<int>& ids,
                                  int container);
  // Copies the shapes of a master of `from` (another document or this one) onto the top of a
  // page, the first copy's pin at (x, y) inches and the others where they lie relative to it.
  // The first copy becomes an instance of the master, or of this document's master of the same
  // name, which is made as a copy when there is none. The copies, the instance first.
  std::vector<int> dropMaster(const DocumentModel& from, int master, int page, double x, double y);
  void sendToBack(int id);
  void bringToFront(int id);
  void resizeAsUser(int id, double width, double height);
  void moveAsUser(int id, double pinX, double pinY);

  // Cells.
  formula::CellId findCell(const ShapeRecord& shape, std::string_view name) const;
  formula::CellId cellAt(const ShapeRecord& shape, int section, int row, int cell) const;
  std::optional<CellPlace> placeOf(const ShapeRecord& shape, formula::CellId cell) const;
  std::string cellName(const ShapeRecord& shape, formula::CellId cell) const;
  // A handle taken with `stamp` still names this cell of this shape.
  bool cellIsCurrent(int shapeId, formula::CellId cell, std::uint32_t stamp) const;
  std::uint32_t stampOf(formula::CellId cell) const;
  const std::string& formula(formula::CellId cell) const { return m_store.formula(cell); }
  const formula::Value& value(formula::CellId cell) const { return m_store.value(cell); }
  double number(formula::CellId cell) const;  // 0 for text and errors
  // Throws HostError BadFormula or Guarded; the cell is then unchanged. A refusal quotes `typed`,
  // the formula as the user wrote it, when given.
  void setFormula(formula::CellId cell, std::string_view universal, bool force,
                  std::string_view typed = {});
  // All or nothing: when one write is refused, the cells written before get their formulas back.
  void setFormulas(const std::vector<std::pair<formula::CellId, std::string>>& writes, bool force);
  void trigger(formula::CellId cell);

  // Undo: every mutator records what it changes as one step, or into the open step.
  UndoHistory& history() { return m_history; }
  void adoptHistory(UndoHistory history) { m_history = std::move(history); }
  // Undoes a step's entries, last first; what no longer exists is skipped.
  void revert(const std::vector<UndoEntry>& entries);
  // A master is open for editing: its copy lives outside the file, so no snapshot can hold it.
  bool editingMaster() const;

  // Sections and rows.
  bool sectionExists(const ShapeRecord& shape, int section) const;
  int addSection(int shapeId, int section);
  int addRow(int shapeId, int section, int row, int tag);
  int addNamedRow(int shapeId, int section, std::string_view name, int tag);
  void deleteRow(int shapeId, int section, int row);
  void deleteSection(int shapeId, int section);
  int rowCount(const ShapeRecord& shape, int section) const;
  void setRowName(int shapeId, formula::CellId cell, std::string_view name);

  // Masters: an editable copy, and putting it back.
  int openMasterCopy(int master);
  void closeMasterCopy(int copy);

  // formula::Environment
  formula::CellId resolve(formula::CellId from, std::string_view shape,
                          std::string_view cell) override;
  std::uint64_t cellKey(std::string_view cell) override;
  formula::CellId resolveKey(formula::CellId from, std::string_view shape,
                             std::uint64_t key) override;
  void command(formula::CellId from, std::string_view function,
               std::span<const formula::Value> args) override;
  void setfWriting(formula::CellId cell, std::string_view before) override;

 private:
  // Spans one mutator: records it in the undo history. A change that writes formulas, or keeps
  // its own undoing, needs no snapshot; one of structure takes a snapshot before it when the
  // step has none.
  enum class Undoing { Formulas, Kept, Snapshot };
  class Change {
   public:
    Change(DocumentModel& doc, const char* name, Undoing undoing);
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    DocumentModel& m_doc;
    int m_exceptions;
  };

  struct CellOwner {
    int shape = 0;
    std::uint32_t stamp = 0;
  };
  // While it lives, a reference to a missing cell binds to a placeholder cell, which is
  // removed afterwards, so that the reference evaluates to #REF! as it did where it came from.
  class LenientReferences {
   public:
    explicit LenientReferences(DocumentModel& doc);
    ~LenientReferences();
    LenientReferences(const LenientReferences&) = delete;
    LenientReferences& operator=(const LenientReferences&) = delete;

   private:
    DocumentModel& m_doc;
    bool m_owner = false;
  };
  class Loader;

  int newContainer(ContainerKind kind, std::string name);
  ShapeRecord& newShape(int container, int parent, bool group, bool oneD);
  // `count` new cells of the shape, numbered on from the first returned.
  formula::CellId newCells(int shapeId, std::size_t count);
  void addObjectCells(ShapeRecord& shape);
  void dropCell(formula::CellId cell);
  void addGeometry(ShapeRecord& shape);
  void placeOnTop(ShapeRecord& shape);
  void detach(ShapeRecord& shape);
  void indexName(ShapeRecord& shape, std::string name);
  void checkNameFree(const ShapeRecord& shape, std::string_view name) const;
  void writeDefaults(ShapeRecord& shape, double pinX, double pinY, double width, double height);
  void writeText(ShapeRecord& shape);
  RowRecord newRow(int shapeId, int section, int tag);
  SectionRecord& sectionOf(ShapeRecord& shape, int section);
  void removeRowCells(RowRecord& row);
  std::vector<int> subtree(int id);
  // Every cell of the shapes on a page or master, members of groups included.
  std::vector<formula::CellId> containerCells(int container);
  // Copies the shape and its members into a container, leaving the copy out of any list. The
  // cells to copy formulas between and the names the copies took are added to `cells` and
  // `renames` (name key -> new name).
  // `from` is this document, or the one the copy comes from.
  int copyShape(const DocumentModel& from, int id, int container, int parent, bool keepNames,
                std::vector<std::pair<formula::CellId, formula::CellId>>& cells,
                std::unordered_map<std::string, std::string>& renames);
  // The master of this document that stands for `from`'s master: that master itself when `from`
  // is this document, else the master of the same name, copied from `from` when there is none.
  int localMaster(const DocumentModel& from, int master);
  // After shapes were copied from another document: the masters their links name are this
  // document's, copied along where missing; a link whose master `from` lacks is dropped.
  void relinkCopies(const DocumentModel& from, const std::vector<int>& tops);
  void removeMaster(int id);
  // Removes the masters added after the first `count`.
  void removeMastersAfter(std::size_t count);
  void copyFormulas(const DocumentModel& from,
                    const std::vector<std::pair<formula::CellId, formula::CellId>>& cells,
                    const std::unordered_map<std::string, std::string>& renames);
  void writeAsUser(ShapeRecord& shape, int cell, double value);
  // The names of the shape's section cells, taken before rows move or are renamed.
  std::unordered_map<formula::CellId, std::string> cellNames(const ShapeRecord& shape) const;
  // After rows moved or were renamed: references to the shape's cells name them as they are
  // now called, so that the formulas read right and reload to the same cells.
  void keepReferencesTo(int shapeId,
                        const std::unordered_map<formula::CellId, std::string>& before);
  void writeShape(io::DocumentWriter& writer, const ShapeRecord& shape) const;
  void write(io::DocumentWriter& writer) const;
  void keepFormula(formula::CellId cell, std::string_view before);
  // Before a change the history cannot undo entry by entry.
  void keepSnapshot();
  void undoEntry(const UndoEntry& entry);
  void ungroupAsBefore(const GroupMade& made);
  [[noreturn]] void refuse(formula::CellId cell, std::string_view formula,
                           const std::exception& error) const;

  int m_serial;
  api::DocumentType m_type;
  std::string m_fullName;
  std::string m_untitledName;
  bool m_readOnly = false;
  std::vector<std::string> m_styles;
  std::unordered_map<int, std::unique_ptr<Container>> m_containers;
  std::vector<int> m_pages;
  std::vector<int> m_masters;
  std::unordered_map<int, std::unique_ptr<ShapeRecord>> m_shapes;
  struct FoundShape {
    int id = 0;
    ShapeRecord* shape = nullptr;
  };
  FoundShape m_lastFound;           // findShape's last answer; forgotten when that shape goes
  std::vector<CellOwner> m_owners;  // by cell ID
  std::uint32_t m_nextStamp = 1;
  int m_nextShapeId = 1;
  int m_nextContainerId = 1;
  formula::CellId m_placeholder = formula::kNoCell;  // unresolved references while copying
  CommandHandler m_commandHandler;
  UndoHistory m_history;
  formula::CellStore m_store;
};

}  // namespace dvn::model::detail
