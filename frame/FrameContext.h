#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace dvn::frame {

// The frame's state for one run of a wizard: the host connection and its activate event, the
// separators, the help file, the command line, the title and the UI script. Main owns one for
// the run unless its caller made one; a test makes a fresh one. Each module keeps its part, a
// default-constructed struct of its own, in the current context.
class FrameContext {
 public:
  // Becomes the current context until it is destroyed; then the one before it is again.
  FrameContext();
  ~FrameContext();
  FrameContext(const FrameContext&) = delete;
  FrameContext& operator=(const FrameContext&) = delete;

  // The newest context alive, or one for code that runs outside any (a test that made none).
  static FrameContext& current();
  // Whether a program or a test made the current context.
  static bool made();

  template <class Part>
  Part& part() {
    std::shared_ptr<void>& slot = m_parts[std::type_index(typeid(Part))];
    if (!slot) slot = std::make_shared<Part>();
    return *static_cast<Part*>(slot.get());
  }

 private:
  struct Outside {};
  explicit FrameContext(Outside) : m_previous(nullptr), m_made(false) {}

  FrameContext* m_previous;
  bool m_made = true;
  std::unordered_map<std::type_index, std::shared_ptr<void>> m_parts;
};

}  // namespace dvn::frame
