/*
 * Creates picture labels and swaps their images, scaling each image to the label's pixel size
 * while it is read. Both entry points go through one helper, which registers the frame's resources
 * before its first read.
 */
#include "frame/PagePicture.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "frame/Twips.h"

// Resources of a static library are registered only when something refers to them.
static void registerFrameResources() {
  // The macro declares a function at global scope, so it cannot be used inside a namespace.
  Q_INIT_RESOURCE(frame);
}

namespace dvn::frame {
namespace {

QPixmap drawn(const QString& resource, const QSize& size) {
  static const bool registered = (registerFrameResources(), true);
  static_cast<void>(registered);
  QImageReader reader(resource);
  reader.setScaledSize(size);
  // An unreadable resource gives a null pixmap, which leaves the label empty.
  return QPixmap::fromImage(reader.read());
}

}  // namespace

QLabel* AddPicture(QWidget* parent, const QString& objectName, const QString& resource,
                   const QRect& twips) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(objectName);
  const QRect pixels = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
  picture->setGeometry(pixels);
  picture->setPixmap(drawn(resource, pixels.size()));
  return picture;
}

void ShowPicture(QLabel* picture, const QString& resource) {
  picture->setPixmap(drawn(resource, picture->size()));
}

}  // namespace dvn::frame
