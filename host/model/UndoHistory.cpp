/*
 * Gathers a document's changes into undo steps and files them on the undo list. Open changes and
 * open scopes are counted separately, and a step is filed when both counts are back at zero, so
 * nested changes and those within a scope become one step. Filing a step that holds something
 * empties the redo list.
 */
#include "host/model/UndoHistory.h"

#include <algorithm>
#include <utility>

#include "host/model/Failure.h"

namespace dvn::model::detail {

namespace {
// The saved state once it can no longer be reached.
constexpr std::uint64_t kUnreachable = ~std::uint64_t{0};
}  // namespace

bool UndoHistory::beginChange(const std::string& name) {
  if (!m_recording) return false;
  const bool opens = m_open++ == 0 && m_scopes == 0;
  if (opens || m_step.name.empty()) m_step.name = name;
  return opens;
}

void UndoHistory::endChange(bool failed) {
  if (!m_recording || m_open == 0) return;
  if (--m_open > 0 || m_scopes > 0) return;
  if (failed) {
    m_step = {};
    return;
  }
  closeStep();
}

void UndoHistory::beginScope() {
  if (m_scopes++ == 0 && m_open == 0) m_step = {};
}

void UndoHistory::endScope(const std::string& name) {
  if (m_scopes == 0) fail(api::ErrorCode::BadArgument, "no undo scope is open");
  if (--m_scopes > 0) return;
  if (!name.empty()) m_step.name = name;
  if (m_open == 0) closeStep();
}

void UndoHistory::closeScopes() {
  if (m_scopes == 0) return;
  m_scopes = 1;
  endScope({});
}

void UndoHistory::keep(UndoEntry entry) {
  if (!m_recording || m_open == 0 || m_step.snapshot) return;
  m_step.entries.push_back(std::move(entry));
}

UndoStep UndoHistory::takeUndo() {
  UndoStep step = std::move(m_undo.back());
  m_undo.pop_back();
  return step;
}

UndoStep UndoHistory::takeRedo() {
  UndoStep step = std::move(m_redo.back());
  m_redo.pop_back();
  return step;
}

void UndoHistory::closeStep() {
  UndoStep step = std::exchange(m_step, {});
  if (step.entries.empty() && !step.snapshot) return;
  step.id = m_nextId++;
  const bool savedIsAhead = std::any_of(
      m_redo.begin(), m_redo.end(), [&](const UndoStep& undone) { return undone.id == m_saved; });
  if (savedIsAhead) m_saved = kUnreachable;
  m_redo.clear();
  m_undo.push_back(std::move(step));
  if (m_undo.size() > kMaxSteps) {
    // With steps 1 to 256 kept, filing 257 forgets step 1 and sets the base to 1. Undoing all that
    // is kept then gives state 1, not 0, so a document saved before step 1 still counts as
    // modified.
    m_base = m_undo.front().id;
    m_undo.pop_front();
  }
}

}  // namespace dvn::model::detail
