#pragma once

#include <cstdint>
#include <map>

#include "host/bus/service/Registry.h"
#include "host/bus/wire/Message.h"

namespace dvn::bus {

// The undo scopes one peer has begun and not ended, per document, so that a peer that goes
// mid-batch leaves its changes as one step instead of a scope that swallows later changes.
class OpenUndoScopes {
 public:
  // Follows a call the host has served without error.
  void follow(const Message& call);
  // Ends every scope still open; a document that has gone is passed over.
  void endAll(const Registry& registry);

 private:
  std::map<std::uint64_t, int> m_depth;
};

}  // namespace dvn::bus
