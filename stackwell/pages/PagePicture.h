#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The pages' pictures, drawn from the program's resources (":/stackwell/...").
namespace dvn::stackwell {

// A picture box named `objectName` at `twips` on `parent`, showing `resource` at that size.
QLabel* AddPicture(QWidget* parent, const QString& objectName, const QString& resource,
                   const QRect& twips);

}  // namespace dvn::stackwell
