#pragma once

#include <cstdint>

#include "Constants.h"
#include "Handles.h"

namespace dvn::api {

class Window {
 public:
  virtual ~Window() = default;
  virtual std::uint64_t Key() = 0;
  virtual WindowType Type() = 0;
  virtual DocumentPtr Document() = 0;
  virtual PagePtr Page() = 0;  // null for a stencil window
  // A snapshot of the shapes selected now.
  virtual SelectionPtr Selection() = 0;
  virtual void Select(const ShapePtr& shape, int flags) = 0;  // kSelectAdd adds to the selection
  virtual void DeselectAll() = 0;
  // Groups the selected shapes; the new group is then the only selected shape.
  virtual void Group() = 0;
  virtual void Activate() = 0;  // makes this the application's active window
};

class Selection {
 public:
  virtual ~Selection() = default;
  virtual int Count() = 0;
  virtual ShapePtr Item(int index) = 0;  // from 1; throws NotFound
};

}  // namespace dvn::api
