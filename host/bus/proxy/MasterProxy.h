#pragma once

#include "host/api/Masters.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

// The masters of one document.
class MastersProxy : public api::Masters {
 public:
  MastersProxy(LinkPtr link, std::uint64_t document)
      : m_link(std::move(link)), m_document(document) {}

  int Count() override;
  api::MasterPtr Item(int index) override;
  api::MasterPtr ItemByName(const std::string& name) override;

 private:
  LinkPtr m_link;
  std::uint64_t m_document;
};

class MasterProxy : public api::Master {
 public:
  MasterProxy(LinkPtr link, std::uint64_t id) : m_link(std::move(link)), m_id(id) {}

  std::uint64_t Key() override { return m_id; }
  std::string Name() override;
  api::ShapesPtr Shapes() override;
  api::MasterPtr Open() override;
  void Close() override;

 private:
  LinkPtr m_link;
  std::uint64_t m_id;
};

}  // namespace dvn::bus
