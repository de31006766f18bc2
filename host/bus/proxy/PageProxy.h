#pragma once

#include "host/api/Pages.h"
#include "host/bus/proxy/HostLink.h"

namespace dvn::bus {

// The pages of one document.
class PagesProxy : public api::Pages {
 public:
  PagesProxy(LinkPtr link, std::uint64_t document)
      : m_link(std::move(link)), m_document(document) {}

  int Count() override;
  api::PagePtr Item(int index) override;

 private:
  LinkPtr m_link;
  std::uint64_t m_document;
};

class PageProxy : public api::Page {
 public:
  PageProxy(LinkPtr link, std::uint64_t id) : m_link(std::move(link)), m_id(id) {}

  std::uint64_t Key() override { return m_id; }
  std::string Name() override;
  api::ShapesPtr Shapes() override;
  api::ShapePtr DrawRectangle(double x1, double y1, double x2, double y2) override;
  api::ShapePtr DrawLine(double x1, double y1, double x2, double y2) override;

 private:
  LinkPtr m_link;
  std::uint64_t m_id;
};

}  // namespace dvn::bus
