/*
 * Serves the calls on one open document. Each method looks the caller's id up in registry() and
 * forwards to the document it finds, so there is no current document to set first and one instance
 * serves them all. Nothing is caught here: an exception from the lookup or the document passes on
 * to whoever ran the method.
 */
#include "host/bus/service/DocumentService.h"

#include "host/api/Document.h"

namespace dvn::bus {

void DocumentService::bind(DispatchTable& table) {
  using S = DocumentService;
  // OpenUndoScopes compares the member names `BeginUndoScope` and `EndUndoScope` as strings;
  // rename either here alone and the scopes a peer leaves open are no longer counted correctly.
  table.bind(kDocument, this)
      .add("Type", &S::Type)
      .add("Name", &S::Name)
      .add("FullName", &S::FullName)
      .add("ReadOnly", &S::ReadOnly)
      .add("InPlace", &S::InPlace)
      .add("Save", &S::Save)
      .add("SaveAs", &S::SaveAs)
      .add("Saved", &S::Saved)
      .add("Close", &S::Close)
      .add("CloseDiscarding", &S::CloseDiscarding)
      .add("Undo", &S::Undo)
      .add("Redo", &S::Redo)
      .add("UndoName", &S::UndoName)
      .add("RedoName", &S::RedoName)
      .add("BeginUndoScope", &S::BeginUndoScope)
      .add("EndUndoScope", &S::EndUndoScope);
}

int DocumentService::Type(std::uint64_t document) {
  // The type travels as its plain number, so renumbering it would change what callers read.
  return static_cast<int>(registry().document(document)->Type());
}

std::string DocumentService::Name(std::uint64_t document) {
  return registry().document(document)->Name();
}

std::string DocumentService::FullName(std::uint64_t document) {
  return registry().document(document)->FullName();
}

bool DocumentService::ReadOnly(std::uint64_t document) {
  return registry().document(document)->ReadOnly();
}

bool DocumentService::InPlace(std::uint64_t document) {
  return registry().document(document)->InPlace();
}

void DocumentService::Save(std::uint64_t document) {
  registry().document(document)->Save();
}

void DocumentService::SaveAs(std::uint64_t document, const std::string& path) {
  registry().document(document)->SaveAs(path);
}

bool DocumentService::Saved(std::uint64_t document) {
  return registry().document(document)->Saved();
}

void DocumentService::Close(std::uint64_t document) {
  registry().document(document)->Close();
}

void DocumentService::CloseDiscarding(std::uint64_t document) {
  registry().document(document)->CloseDiscarding();
}

void DocumentService::Undo(std::uint64_t document) {
  registry().document(document)->Undo();
}

void DocumentService::Redo(std::uint64_t document) {
  registry().document(document)->Redo();
}

std::string DocumentService::UndoName(std::uint64_t document) {
  return registry().document(document)->UndoName();
}

std::string DocumentService::RedoName(std::uint64_t document) {
  return registry().document(document)->RedoName();
}

void DocumentService::BeginUndoScope(std::uint64_t document) {
  // PeerSession counts this call once it has succeeded, and ends the scope itself if the peer goes
  // without doing so.
  registry().document(document)->BeginUndoScope();
}

void DocumentService::EndUndoScope(std::uint64_t document, const std::string& name) {
  // The step gets its name at the end of the scope; one closed on behalf of a departed peer gets
  // an empty name.
  registry().document(document)->EndUndoScope(name);
}

}  // namespace dvn::bus
