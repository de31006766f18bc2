/*
 * Keeps the living contexts as a stack linked through m_previous, so they must be destroyed in
 * reverse order of creation.
 */
#include "frame/FrameContext.h"

namespace dvn::frame {
namespace {

FrameContext*& newest() {
  static FrameContext* context = nullptr;
  return context;
}

}  // namespace

FrameContext::FrameContext() : m_previous(newest()) {
  newest() = this;
}

FrameContext::~FrameContext() {
  // The outside context never joined the stack, so it must not alter it.
  if (m_made) newest() = m_previous;
}

FrameContext& FrameContext::current() {
  if (FrameContext* context = newest()) return *context;
  static FrameContext outside{Outside{}};
  return outside;
}

bool FrameContext::made() {
  return newest() != nullptr;
}

}  // namespace dvn::frame
