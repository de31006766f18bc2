/*
 * Declares the document handle that callers hold through the api::Document interface. It pairs the
 * shared host with a serial number and passes that number on at each call, so it keeps no pointer
 * to the model.
 */
#pragma once

#include "host/api/Document.h"
#include "host/model/HostObjects.h"

namespace dvn::model::detail {

class DocumentObject : public api::Document {
 public:
  DocumentObject(HostPtr host, int serial) : m_host(std::move(host)), m_serial(serial) {}
  // With serial(), lets code that has cast down from the interface reach the model behind it.
  const HostPtr& host() const { return m_host; }
  int serial() const { return m_serial; }

  std::uint64_t Key() override;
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
  void CloseDiscarding() override;
  void Undo() override;
  void Redo() override;
  std::string UndoName() override;
  std::string RedoName() override;
  void BeginUndoScope() override;
  void EndUndoScope(const std::string& name) override;

 private:
  HostPtr m_host;
  int m_serial;
};

}  // namespace dvn::model::detail
