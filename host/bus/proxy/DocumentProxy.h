/*
 * Represents one document by its host id and link, leaving the plain calls to the generated base.
 */
#pragma once

#include "host/bus/generated/DocumentCalls.h"

namespace dvn::bus {

class DocumentProxy : public DocumentCalls {
 public:
  using DocumentCalls::DocumentCalls;

  std::uint64_t Key() override { return m_id; }
  api::PagesPtr Pages() override;
  api::StylesPtr Styles() override;
  api::MastersPtr Masters() override;
};

}  // namespace dvn::bus
