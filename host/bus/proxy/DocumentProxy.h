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
  bool InPlace() override;
  api::PagesPtr Pages() override;
  api::StylesPtr Styles() override;
  api::MastersPtr Masters() override;
  void Save() override;
  void SaveAs(const std::string& path) override;
  bool Saved() override;
  void Close() override;
  void CloseDiscarding() override;
  void Undo() override;
  void Redo() override;
  std::string UndoName() override;
  std::string RedoName() override;
  void BeginUndoScope() override;
  void EndUndoScope(const std::string& name) override;

 private:
  LinkPtr m_link;
  std::uint64_t m_id;
};

}  // namespace dvn::bus
