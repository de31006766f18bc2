#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The pages' pictures, drawn at their size from a program's resources (":/frame/...",
// ":/stackwell/...", ":/rowkeeper/..."); the program registers its own resources first.
namespace dvn::frame {

// A picture box named `objectName` at `twips` on `parent`, showing `resource` at that size.
QLabel* AddPicture(QWidget* parent, const QString& objectName, const QString& resource,
                   const QRect& twips);
// Shows `resource` in the picture box, drawn at the box's size.
void ShowPicture(QLabel* picture, const QString& resource);

}  // namespace dvn::frame
