#include "host/bus/service/OpenUndoScopes.h"

#include <cstring>
#include <tuple>

#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/bus/Names.h"
#include "host/bus/wire/Marshal.h"

namespace dvn::bus {

void OpenUndoScopes::follow(const Message& call) {
  // Every served call comes through here, so the interface and member are checked before any
  // argument is read.
  if (std::strcmp(call.interface(), kDocument.name) != 0) return;
  const bool begins = std::strcmp(call.member(), "BeginUndoScope") == 0;
  if (!begins && std::strcmp(call.member(), "EndUndoScope") != 0) return;
  const auto [document] = ReadArgs<std::uint64_t>(call);
  if (begins) {
    ++m_depth[document];
  } else if (--m_depth[document] <= 0) {
    m_depth.erase(document);
  }
}

void OpenUndoScopes::endAll(const Registry& registry) {
  for (const auto& [id, depth] : m_depth) {
    // Caught inside the loop, so that one document's failure does not keep the others from being
    // closed.
    try {
      const api::DocumentPtr document = registry.document(id);
      for (int i = 0; i < depth && document; ++i) document->EndUndoScope({});
    } catch (const api::HostError&) {
    }
  }
  m_depth.clear();
}

}  // namespace dvn::bus
