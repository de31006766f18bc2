#pragma once

#include "host/api/Documents.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

class DocumentsProxy : public api::Documents {
 public:
  explicit DocumentsProxy(LinkPtr link) : m_link(std::move(link)) {}

  int Count() override;
  api::DocumentPtr Item(int index) override;
  api::DocumentPtr Add(const std::string& templateName) override;
  api::DocumentPtr Open(const std::string& path) override;
  api::DocumentPtr OpenEx(const std::string& path, int flags) override;

 private:
  LinkPtr m_link;
};

}  // namespace dvn::bus
