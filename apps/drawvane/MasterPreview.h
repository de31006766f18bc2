#pragma once

#include <QPixmap>

#include "host/api/Handles.h"

namespace dvn::host {

// A master's shapes drawn by the canvas's scene code, fitted into a square tile of `size`
// pixels. Throws HostError.
QPixmap MasterPreview(api::Master& master, int size);

}  // namespace dvn::host
