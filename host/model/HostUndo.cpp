/*
 * Moves a document one step back or forward in its history. Both directions pass through stepping,
 * take a step from one stack, bring back the state and push the step on the other stack. Restoring
 * replaces the document object under the same serial, so references from before it are dead.
 */
#include <algorithm>

#include "host/model/Failure.h"
#include "host/model/Host.h"

namespace dvn::model::detail {

using api::ErrorCode;

DocumentModel& Host::restore(DocumentModel& doc, std::string snapshot) {
  // Built first: if the snapshot cannot be read, the old document still has its history and its
  // place.
  std::unique_ptr<DocumentModel> rebuilt =
      DocumentModel::fromSnapshot(doc.serial(), std::move(snapshot));
  rebuilt->setFullName(doc.fullName());
  rebuilt->setUntitledName(doc.untitledName());
  rebuilt->setReadOnly(doc.readOnly());
  rebuilt->adoptHistory(std::move(doc.history()));
  handleCommands(*rebuilt);
  auto slot = std::find_if(m_documents.begin(), m_documents.end(),
                           [&](const auto& open) { return open.get() == &doc; });
  *slot = std::move(rebuilt);
  return **slot;
}

DocumentModel& Host::stepping(int serial, bool back) {
  DocumentModel& doc = document(serial);
  if (doc.editingMaster()) {
    fail(ErrorCode::Failed,
         "a master of " + documentName(doc) + " is open for editing: close it first");
  }
  doc.history().closeScopes();
  const bool possible = back ? doc.history().canUndo() : doc.history().canRedo();
  if (!possible) {
    fail(ErrorCode::BadArgument, documentName(doc) + " has nothing to " + (back ? "undo" : "redo"));
  }
  return doc;
}

void Host::undo(int serial) {
  DocumentModel* doc = &stepping(serial, true);
  UndoStep step = doc->history().takeUndo();
  // Taken before anything changes, as this is the state redo rebuilds.
  step.after = doc->snapshot();
  if (step.snapshot) {
    try {
      doc = &restore(*doc, *step.snapshot);
    } catch (const api::HostError&) {
      // The step goes back where it came from, so a failed undo can be tried again.
      doc->history().pushUndo(std::move(step));
      throw;
    }
  }
  // Applied to the rebuilt document when there was a snapshot, otherwise to the existing one.
  doc->revert(step.entries);
  doc->history().pushRedo(std::move(step));
}

void Host::redo(int serial) {
  DocumentModel& doc = stepping(serial, false);
  UndoStep step = doc.history().takeRedo();
  try {
    DocumentModel& redone = restore(doc, step.after);
    // The next undo takes a fresh snapshot, so this one need not be kept.
    step.after.clear();
    redone.history().pushUndo(std::move(step));
  } catch (const api::HostError&) {
    doc.history().pushRedo(std::move(step));
    throw;
  }
}

}  // namespace dvn::model::detail
