/*
 * Implements the automation objects for a page and for a collection of shapes. They hold the
 * shared host and some numbers, and look up the document and its contents on each call, so they
 * see later changes and report a closed document. Results are handed out as new objects made from
 * numbers, not as references into the model.
 */
#include <cmath>

#include "host/api/Masters.h"
#include "host/api/Pages.h"
#include "host/api/Shapes.h"
#include "host/model/Failure.h"
#include "host/model/Host.h"
#include "host/model/HostObjects.h"

namespace dvn::model::detail {

using api::ErrorCode;

namespace {

class ShapesObject : public api::Shapes {
 public:
  ShapesObject(HostPtr host, int doc, int container, int group)
      : m_host(std::move(host)), m_doc(doc), m_container(container), m_group(group) {}

  int Count() override { return static_cast<int>(list().size()); }

  // Indexes start at 1: Item(1) is the first in the list, while 0 and Count() + 1 are not found.
  api::ShapePtr Item(int index) override {
    const std::vector<int>& shapes = list();
    if (index < 1 || index > static_cast<int>(shapes.size())) {
      fail(ErrorCode::NotFound, "there is no shape " + std::to_string(index));
    }
    return makeShape(m_host, m_doc, shapes[static_cast<std::size_t>(index - 1)]);
  }

  api::ShapePtr ItemFromID(int id) override {
    // Called only for its lookups, so that trouble with the document, page or group is reported
    // ahead of a missing shape.
    list();
    DocumentModel& doc = m_host->document(m_doc);
    const ShapeRecord* shape = doc.findShape(id);
    // IDs are looked up across the whole document, so the shape must also be on this page or
    // master and inside this group. For a page's shapes this finds members of groups as well,
    // which Item does not list.
    if (!shape || shape->container != m_container || !within(doc, *shape)) {
      fail(ErrorCode::NotFound, "there is no shape with ID " + std::to_string(id));
    }
    return makeShape(m_host, m_doc, id);
  }

  api::ShapePtr ItemByName(const std::string& name) override {
    list();
    ShapeRecord* shape = m_host->document(m_doc).findByName(m_container, name, m_group);
    if (!shape) fail(ErrorCode::NotFound, "there is no shape named \"" + name + "\"");
    return makeShape(m_host, m_doc, shape->id);
  }

 private:
  // Whether the shape lies in the group these shapes are of, or anywhere for a page's shapes.
  bool within(DocumentModel& doc, const ShapeRecord& shape) const {
    if (m_group == 0) return true;
    // Climbs from group to group, so nested members count. With shape 7 in group 5 and that in
    // group 3, shape 7 is within 3; group 3 is not within itself.
    for (const ShapeRecord* up = &shape; up->parent; up = &doc.shape(up->parent)) {
      if (up->parent == m_group) return true;
    }
    return false;
  }

  const std::vector<int>& list() {
    DocumentModel& doc = m_host->document(m_doc);
    // A group lists its direct members, a page or master its top-level shapes. The reference
    // points into the model, so use it before anything changes there.
    return m_group ? doc.shape(m_group).members : doc.container(m_container).shapes;
  }

  HostPtr m_host;
  int m_doc;
  int m_container;
  int m_group;
};

class PageObject : public api::Page {
 public:
  PageObject(HostPtr host, int doc, int page) : m_host(std::move(host)), m_doc(doc), m_page(page) {}

  std::uint64_t Key() override {
    // The key could be built without this lookup, but then a page that is gone would still yield
    // one.
    page();
    return keyOf(m_doc, m_page);
  }

  std::string Name() override { return page().name; }

  api::ShapesPtr Shapes() override {
    page();
    return makeShapes(m_host, m_doc, m_page, 0);
  }

  api::ShapePtr DrawRectangle(double x1, double y1, double x2, double y2) override {
    // Infinities and NaN are refused before the document is touched.
    checkCorners(x1, y1, x2, y2);
    return makeShape(m_host, m_doc, m_host->document(m_doc).drawRectangle(m_page, x1, y1, x2, y2));
  }

  api::ShapePtr DrawLine(double x1, double y1, double x2, double y2) override {
    checkCorners(x1, y1, x2, y2);
    return makeShape(m_host, m_doc, m_host->document(m_doc).drawLine(m_page, x1, y1, x2, y2));
  }

  api::ShapePtr Drop(const api::MasterPtr& master, double x, double y) override {
    if (!master) fail(ErrorCode::BadArgument, "no master to drop");
    const std::uint64_t key = master->Key();
    // Undoes keyOf: the upper 32 bits are the document's serial, the lower 32 the master's ID.
    // Document 2 and master 5 travel as 0x200000005. The master may thus belong to another
    // document than the page.
    const std::vector<int> copies = m_host->dropMaster(
        static_cast<int>(key >> 32), static_cast<int>(key & 0xFFFFFFFFU), m_doc, m_page, x, y);
    // Only the first copy is returned; the others are on the page too, and selected with it where
    // a window shows that page.
    return makeShape(m_host, m_doc, copies.front());
  }

 private:
  Container& page() { return m_host->document(m_doc).container(m_page); }

  static void checkCorners(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
      fail(ErrorCode::BadArgument, "the corners must be finite numbers of inches");
    }
  }

  HostPtr m_host;
  int m_doc;
  int m_page;
};

}  // namespace

api::PagePtr makePage(HostPtr host, int doc, int page) {
  return std::make_shared<PageObject>(std::move(host), doc, page);
}

api::ShapesPtr makeShapes(HostPtr host, int doc, int container, int group) {
  return std::make_shared<ShapesObject>(std::move(host), doc, container, group);
}

}  // namespace dvn::model::detail
