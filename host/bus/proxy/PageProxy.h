/*
 * Represents a document's page collection and its single pages, both on the document's link.
 */
#pragma once

#include "host/bus/generated/PageCalls.h"
#include "host/bus/generated/PagesCalls.h"

namespace dvn::bus {

// The pages of one document.
class PagesProxy : public PagesCalls {
 public:
  using PagesCalls::PagesCalls;
};

class PageProxy : public PageCalls {
 public:
  using PageCalls::PageCalls;

  // The host's id serves as the key.
  std::uint64_t Key() override { return m_id; }
  api::ShapesPtr Shapes() override;
};

}  // namespace dvn::bus
