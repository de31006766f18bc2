#pragma once

#include "host/api/Document.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

class DocumentProxy : public api::Document {
 public:
  DocumentProxy(LinkPtr link, std::uint64_t id) : m_link(std::move(link)), m_id(id) {}

  std::uint64_t Key() override { return m_id; }
  api::DocumentType Type() override;
  std::string Name() override;
  std::string FullName() override;
  bool ReadOnly() override;
  bool Saved() override;
  bool InPlace() override;
  api::PagesPtr Pages() override;
  api::StylesPtr Styles() override;
  api::MastersPtr Masters() override;
  void Save() override;
  void SaveAs(const std::string& path) override;
  void Close() override;

 private:
  LinkPtr m_link;
  std::uint64_t m_id;
};

}  // namespace dvn::bus
