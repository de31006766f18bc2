/*
 * Passes the cell's id to the link's release queue upon destruction.
 */
#include "host/bus/proxy/CellProxy.h"

namespace dvn::bus {

CellProxy::~CellProxy() {
  m_link->releaseCell(m_id);
}

}  // namespace dvn::bus
