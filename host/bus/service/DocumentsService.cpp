/*
 * Serves the collection of open documents. Each call fetches the collection anew through app(),
 * and those that yield a document register it and return the id that the caller then passes to
 * DocumentService.
 */
#include "host/bus/service/DocumentsService.h"

#include "host/api/Application.h"
#include "host/api/Documents.h"

namespace dvn::bus {

void DocumentsService::bind(DispatchTable& table) {
  using S = DocumentsService;
  table.bind(kDocuments, this)
      .add("Count", &S::Count)
      .add("Item", &S::Item)
      .add("Add", &S::Add)
      .add("Open", &S::Open)
      .add("OpenEx", &S::OpenEx);
}

int DocumentsService::Count() {
  return app().Documents()->Count();
}

std::uint64_t DocumentsService::Item(int index) {
  // The index is handed on as received; its base and range are the collection's to decide.
  return registry().add(app().Documents()->Item(index));
}

std::uint64_t DocumentsService::Add(const std::string& templateName) {
  return registry().add(app().Documents()->Add(templateName));
}

std::uint64_t DocumentsService::Open(const std::string& path) {
  return registry().add(app().Documents()->Open(path));
}

std::uint64_t DocumentsService::OpenEx(const std::string& path, int flags) {
  return registry().add(app().Documents()->OpenEx(path, flags));
}

}  // namespace dvn::bus
