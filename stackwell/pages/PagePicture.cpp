#include "stackwell/pages/PagePicture.h"

#include "frame/PagePicture.h"

// Resources of a static library are registered only when something refers to them.
static void registerStackwellResources() {
  Q_INIT_RESOURCE(resources);
}

namespace dvn::stackwell {

QLabel* AddPicture(QWidget* parent, const QString& objectName, const QString& resource,
                   const QRect& twips) {
  static const bool registered = (registerStackwellResources(), true);
  static_cast<void>(registered);
  return frame::AddPicture(parent, objectName, resource, twips);
}

}  // namespace dvn::stackwell
