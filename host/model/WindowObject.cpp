/*
 * Implements the windows and selections that the host's interface hands out. A window object holds
 * the host and a window number and fetches the record whenever a method needs it, so it works on
 * the current state. A selection object holds its own list of shapes and does not follow later
 * changes to the window's selection.
 */
#include "host/api/Window.h"
#include "host/model/Failure.h"
#include "host/model/Host.h"
#include "host/model/HostObjects.h"
#include "host/model/ShapeObject.h"

namespace dvn::model::detail {

using api::ErrorCode;

namespace {

class SelectionObject : public api::Selection {
 public:
  explicit SelectionObject(std::vector<api::ShapePtr> shapes) : m_shapes(std::move(shapes)) {}
  int Count() override { return static_cast<int>(m_shapes.size()); }
  api::ShapePtr Item(int index) override {
    // Items count from 1: with three shapes selected, 1 to 3 are valid while 0 and 4 fail.
    if (index < 1 || index > Count()) {
      fail(ErrorCode::NotFound, "the selection has no item " + std::to_string(index));
    }
    return m_shapes[static_cast<std::size_t>(index - 1)];
  }

 private:
  std::vector<api::ShapePtr> m_shapes;
};

class WindowObject : public api::Window {
 public:
  WindowObject(HostPtr host, int id) : m_host(std::move(host)), m_id(id) {}

  std::uint64_t Key() override {
    record();
    return static_cast<std::uint64_t>(m_id);
  }

  api::WindowType Type() override {
    // A page number of 0 means the window shows no page, which makes it a stencil window; Page()
    // returns null for it.
    return record().page ? api::WindowType::Drawing : api::WindowType::Stencil;
  }

  api::DocumentPtr Document() override { return makeDocument(m_host, record().document); }

  api::PagePtr Page() override {
    WindowRecord& window = record();
    return window.page ? makePage(m_host, window.document, window.page) : nullptr;
  }

  api::SelectionPtr Selection() override {
    WindowRecord& window = record();
    std::vector<api::ShapePtr> shapes;
    for (int id : m_host->selection(window))
      shapes.push_back(makeShape(m_host, window.document, id));
    return std::make_shared<SelectionObject>(std::move(shapes));
  }

  void Select(const api::ShapePtr& shape, int flags) override {
    auto* ours = dynamic_cast<ShapeObject*>(shape.get());
    // A null shape fails here too, since the cast then gives null. The host must match because
    // only the shape's numbers are passed on, and they mean nothing in another host.
    if (!ours || ours->host() != m_host) {
      fail(ErrorCode::BadArgument, "the shape does not belong to this application");
    }
    m_host->select(m_id, ours->document(), ours->id(), flags);
  }

  void DeselectAll() override { record().selection.clear(); }

  void Group() override {
    WindowRecord& window = record();
    std::vector<int> members = m_host->selection(window);
    int group = m_host->document(window.document).group(members);
    // The shapes selected before are now members of the new group, so the group alone takes their
    // place.
    window.selection = {group};
  }

  void Activate() override { m_host->activateWindow(m_id); }

 private:
  WindowRecord& record() { return m_host->window(m_id); }

  HostPtr m_host;
  int m_id;
};

}  // namespace

api::WindowPtr makeWindow(HostPtr host, int window) {
  return std::make_shared<WindowObject>(std::move(host), window);
}

}  // namespace dvn::model::detail
