#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/formula/CellId.h"
#include "host/formula/FormulaError.h"
#include "host/formula/Value.h"

namespace dvn::formula {

// A plain write to a guarded cell.
class GuardedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the store needs from the document that owns the cells.
class Environment {
 public:
  virtual ~Environment() = default;
  // The cell a reference names, seen from cell `from`. An empty `shape` means from's own shape.
  // Names compare without regard to letter case. kNoCell when there is no such cell.
  virtual CellId resolve(CellId from, std::string_view shape, std::string_view cell) = 0;
  // A number that stands for a cell name, read once for every formula written the same way;
  // 0 when the name needs reading each time. resolveKey() then gives what resolve() would.
  virtual std::uint64_t cellKey(std::string_view cell) {
    (void)cell;
    return 0;
  }
  virtual CellId resolveKey(CellId from, std::string_view shape, std::uint64_t key) {
    (void)from, (void)shape, (void)key;
    return kNoCell;
  }
  // DOCMD or OPENTEXTWIN ran in a triggered event cell.
  virtual void command(CellId from, std::string_view function, std::span<const Value> args) = 0;
  // After a recalculation: the cells whose value changed.
  virtual void changed(std::span<const CellId> cells) { (void)cells; }
  // Before a SETF write replaces the cell's formula `before`.
  virtual void setfWriting(CellId cell, std::string_view before) { (void)cell, (void)before; }
};

// Every cell of one document: formulas in universal syntax, values, dependencies, and
// incremental recalculation. A write recomputes the cells that depend on it, each once, in
// dependency order; a cycle gives #CIRC! in its cells. SETF writes are applied after the pass.
class CellStore {
 public:
  explicit CellStore(Environment& env);
  ~CellStore();
  CellStore(const CellStore&) = delete;
  CellStore& operator=(const CellStore&) = delete;

  CellId add();                     // a new cell: empty formula, value 0
  CellId add(std::size_t count);    // that many new cells, numbered on from the first returned
  void reserve(std::size_t cells);  // room for that many cells in all, so that add() stays cheap
  void remove(CellId cell);         // the cells that refer to it evaluate to #REF!

  // Writes a formula (universal syntax) and recalculates. Throws FormulaError, or GuardedError
  // when the cell is guarded and `force` is false; the cell is then unchanged.
  void setFormula(CellId cell, std::string_view universal, bool force = false);
  // Writes into `cell` the formula `source` has, as setFormula(cell, formula(source), force)
  // would, without reading its text again.
  void copyFormula(CellId cell, CellId source, bool force = false);
  const std::string& formula(CellId cell) const;
  const Value& value(CellId cell) const;
  bool guarded(CellId cell) const;

  // Event cells are not evaluated by recalculation, only by trigger().
  void setEventCell(CellId cell, bool isEvent);
  void trigger(CellId cell);

  // Rewrites references to a renamed shape in every formula that names it.
  void renameShape(std::string_view oldName, std::string_view newName);
  // The same in the given cells only: those that can name the shape, such as its page's.
  void renameShape(std::string_view oldName, std::string_view newName,
                   std::span<const CellId> cells);

  // Between beginBatch and endBatch writes do not recalculate; endBatch recalculates once.
  void beginBatch();
  void endBatch();
  // Ends the outermost batch, computing every cell that has a formula, each once and after the
  // cells it names, as a document just built needs.
  void endBatchComputingAll();

  // Cells evaluated by the last recalculation, its SETF passes included.
  std::size_t evaluationCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace dvn::formula
