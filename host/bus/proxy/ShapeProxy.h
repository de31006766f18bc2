#pragma once

#include "host/bus/generated/ShapeCalls.h"

namespace dvn::bus {

class ShapeProxy : public ShapeCalls {
 public:
  using ShapeCalls::ShapeCalls;

  // The id of `shape` on `link`; throws BadArgument for a shape of another host connection.
  static std::uint64_t IdOn(const HostLink& link, const api::ShapePtr& shape);

  std::uint64_t Key() override { return m_id; }
  api::ShapesPtr Shapes() override;
};

}  // namespace dvn::bus
