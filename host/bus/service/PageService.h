/*
 * Declares the calls on one page; the drawing calls take two points as x1, y1, x2, y2 and return
 * the new shape's id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "host/bus/service/ServiceBase.h"

namespace dvn::bus {

class PageService : public ServiceBase {
 public:
  using ServiceBase::ServiceBase;
  void bind(DispatchTable& table) override;

  std::string Name(std::uint64_t page);
  std::uint64_t DrawRectangle(std::uint64_t page, double x1, double y1, double x2, double y2);
  std::uint64_t DrawLine(std::uint64_t page, double x1, double y1, double x2, double y2);
};

}  // namespace dvn::bus
