#include "host/bus/proxy/DocumentProxy.h"

#include "host/bus/proxy/MasterProxy.h"
#include "host/bus/proxy/PageProxy.h"
#include "host/bus/proxy/StyleProxy.h"

namespace dvn::bus {

api::DocumentType DocumentProxy::Type() {
  return static_cast<api::DocumentType>(m_link->call<int>(kDocument, "Type", m_id));
}

std::string DocumentProxy::Name() {
  return m_link->call<std::string>(kDocument, "Name", m_id);
}

std::string DocumentProxy::FullName() {
  return m_link->call<std::string>(kDocument, "FullName", m_id);
}

bool DocumentProxy::ReadOnly() {
  return m_link->call<bool>(kDocument, "ReadOnly", m_id);
}

bool DocumentProxy::InPlace() {
  return m_link->call<bool>(kDocument, "InPlace", m_id);
}

api::PagesPtr DocumentProxy::Pages() {
  return std::make_shared<PagesProxy>(m_link, m_id);
}

api::StylesPtr DocumentProxy::Styles() {
  return std::make_shared<StylesProxy>(m_link, m_id);
}

api::MastersPtr DocumentProxy::Masters() {
  return std::make_shared<MastersProxy>(m_link, m_id);
}

void DocumentProxy::Save() {
  m_link->call(kDocument, "Save", m_id);
}

void DocumentProxy::SaveAs(const std::string& path) {
  m_link->call(kDocument, "SaveAs", m_id, path);
}

bool DocumentProxy::Saved() {
  return m_link->call<bool>(kDocument, "Saved", m_id);
}

void DocumentProxy::Close() {
  m_link->call(kDocument, "Close", m_id);
}

void DocumentProxy::CloseDiscarding() {
  m_link->call(kDocument, "CloseDiscarding", m_id);
}

void DocumentProxy::Undo() {
  m_link->call(kDocument, "Undo", m_id);
}

void DocumentProxy::Redo() {
  m_link->call(kDocument, "Redo", m_id);
}

std::string DocumentProxy::UndoName() {
  return m_link->call<std::string>(kDocument, "UndoName", m_id);
}

std::string DocumentProxy::RedoName() {
  return m_link->call<std::string>(kDocument, "RedoName", m_id);
}

void DocumentProxy::BeginUndoScope() {
  m_link->call(kDocument, "BeginUndoScope", m_id);
}

void DocumentProxy::EndUndoScope(const std::string& name) {
  m_link->call(kDocument, "EndUndoScope", m_id, name);
}

}  // namespace dvn::bus
