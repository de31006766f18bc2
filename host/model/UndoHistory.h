#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dvn::model::detail {

// A cell's formula before a step wrote it, addressed by shape and place so that it still names
// the cell after the document was rebuilt from a snapshot.
struct FormulaChange {
  int shape = 0;
  int section = 0;
  int row = 0;
  int cell = 0;
  std::string before;
};

// A shape a step added, with its members: undone by deleting it.
struct ShapeAdded {
  int shape = 0;
};

// A row a step appended to a section, which the step may have added too.
struct RowAppended {
  int shape = 0;
  int section = 0;
  bool sectionAdded = false;
};

// A section a step added to a shape, empty.
struct SectionAdded {
  int shape = 0;
  int section = 0;
};

// A group a step made of shapes of one list: undone by putting the list back as it was.
struct GroupMade {
  int group = 0;
  int parent = 0;  // the group the list belongs to; 0 for the container's own list
  int container = 0;
  std::vector<int> list;
};

// A master a step added, with its shapes: undone by removing it.
struct MasterAdded {
  std::string name;
};

using UndoEntry =
    std::variant<FormulaChange, ShapeAdded, RowAppended, SectionAdded, GroupMade, MasterAdded>;

// One undoable step: what it changed, each with its undoing, until its first change that has
// none; then the whole document as it was before that change. Undoing restores the snapshot,
// then undoes the entries, last first.
struct UndoStep {
  std::uint64_t id = 0;
  std::string name;
  std::vector<UndoEntry> entries;
  std::optional<std::string> snapshot;
  std::string after;  // the document after the step, kept while the step is on the redo list
};

// The undo and redo lists of one document and the step being recorded. A change opens a step
// unless one is open; the outermost change, or the outermost undo scope, closes it. The oldest
// steps are forgotten beyond kMaxSteps.
class UndoHistory {
 public:
  static constexpr std::size_t kMaxSteps = 256;

  // Recording starts once the document is built, and pauses while a step is undone.
  void start() { m_recording = true; }
  class Pause {
   public:
    explicit Pause(UndoHistory& history) : m_history(history), m_was(history.m_recording) {
      history.m_recording = false;
    }
    ~Pause() { m_history.m_recording = m_was; }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    UndoHistory& m_history;
    bool m_was;
  };
  bool recording() const { return m_recording && m_open > 0; }

  // Opens a change named `name`; returns true when it opened a new step.
  bool beginChange(const std::string& name);
  // Closes a change; a failed outermost change outside a scope leaves no step.
  void endChange(bool failed);
  void beginScope();
  void endScope(const std::string& name);  // throws BadArgument when no scope is open
  bool scopeOpen() const { return m_scopes > 0; }
  // Ends every open scope, keeping what they recorded as one step.
  void closeScopes();

  bool needsSnapshot() const { return m_recording && !m_step.snapshot; }
  void keepSnapshot(std::string snapshot) { m_step.snapshot = std::move(snapshot); }
  // An entry of the open step; an entry kept later is undone earlier.
  void keep(UndoEntry entry);

  bool canUndo() const { return !m_undo.empty(); }
  bool canRedo() const { return !m_redo.empty(); }
  std::string undoName() const { return m_undo.empty() ? std::string() : m_undo.back().name; }
  std::string redoName() const { return m_redo.empty() ? std::string() : m_redo.back().name; }
  UndoStep takeUndo();
  UndoStep takeRedo();
  void pushUndo(UndoStep step) { m_undo.push_back(std::move(step)); }
  void pushRedo(UndoStep step) { m_redo.push_back(std::move(step)); }

  // Saved: the state the document's file holds.
  bool modified() const { return current() != m_saved; }
  void markSaved() { m_saved = current(); }

 private:
  std::uint64_t current() const { return m_undo.empty() ? m_base : m_undo.back().id; }
  void closeStep();

  bool m_recording = false;
  int m_open = 0;
  int m_scopes = 0;
  UndoStep m_step;
  std::deque<UndoStep> m_undo;
  std::vector<UndoStep> m_redo;
  std::uint64_t m_nextId = 1;
  std::uint64_t m_saved = 0;  // the step the file holds; 0 the state before any step
  std::uint64_t m_base = 0;   // the step the oldest kept one follows
};

}  // namespace dvn::model::detail
