#include "host/bus/service/DocumentService.h"

#include "host/api/Document.h"

namespace dvn::bus {

void DocumentService::bind(DispatchTable& table) {
  using S = DocumentService;
  table.bind(kDocument, this)
      .add("Type", &S::Type)
      .add("Name", &S::Name)
      .add("FullName", &S::FullName)
      .add("ReadOnly", &S::ReadOnly)
      .add("Saved", &S::Saved)
      .add("InPlace", &S::InPlace)
      .add("Save", &S::Save)
      .add("SaveAs", &S::SaveAs)
      .add("Close", &S::Close);
}

int DocumentService::Type(std::uint64_t document) {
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

bool DocumentService::Saved(std::uint64_t document) {
  return registry().document(document)->Saved();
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

void DocumentService::Close(std::uint64_t document) {
  registry().document(document)->Close();
}

}  // namespace dvn::bus
