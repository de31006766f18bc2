#pragma once

#include "host/api/Styles.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

// The styles of one document.
class StylesProxy : public api::Styles {
 public:
  StylesProxy(LinkPtr link, std::uint64_t document)
      : m_link(std::move(link)), m_document(document) {}

  int Count() override;
  api::StylePtr Item(int index) override;
  api::StylePtr ItemByName(const std::string& name) override;

 private:
  LinkPtr m_link;
  std::uint64_t m_document;
};

// A style is known by its name, which never changes.
class StyleProxy : public api::Style {
 public:
  explicit StyleProxy(std::string name) : m_name(std::move(name)) {}
  std::string Name() override { return m_name; }

 private:
  std::string m_name;
};

}  // namespace dvn::bus
