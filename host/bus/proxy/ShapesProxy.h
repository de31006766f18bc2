#pragma once

#include "host/api/Shapes.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

// The shapes of a page, a group or a master, read afresh at each call.
class ShapesProxy : public api::Shapes {
 public:
  ShapesProxy(LinkPtr link, std::uint64_t owner) : m_link(std::move(link)), m_owner(owner) {}

  int Count() override;
  api::ShapePtr Item(int index) override;
  api::ShapePtr ItemByName(const std::string& name) override;

 private:
  LinkPtr m_link;
  std::uint64_t m_owner;
};

}  // namespace dvn::bus
