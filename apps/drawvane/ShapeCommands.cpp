/*
 * EditProperties runs the property dialog modally, and RunDocCommand maps a command's arguments to
 * it, passing unknown commands and HostError texts to `report` in place of a return value.
 */
#include "apps/drawvane/ShapeCommands.h"

#include "apps/drawvane/PropertyDialog.h"
#include "host/api/HostError.h"

namespace dvn::host {

bool EditProperties(QWidget* parent, const api::ApplicationPtr& app,
                    const api::DocumentPtr& document, const api::ShapePtr& shape) {
  PropertyDialog dialog(app, document, shape, parent);
  return dialog.exec() == QDialog::Accepted;
}

void RunDocCommand(QWidget* parent, const api::ApplicationPtr& app,
                   const api::DocumentPtr& document, const api::ShapePtr& shape,
                   const std::vector<std::string>& args,
                   const std::function<void(const QString&)>& report) {
  const QString command = args.empty() ? QString() : QString::fromStdString(args.front());
  bool number = false;
  // Text that is no number converts to 0 with `number` false. "1312" and "1312.0" both match,
  // while a second argument makes the command an unknown one.
  if (command.toDouble(&number) != kPropertyDialogCommand || !number || args.size() != 1) {
    QStringList given;
    for (const std::string& arg : args) given << QString::fromStdString(arg);
    report(QObject::tr("DOCMD(%1) is not a command Drawvane carries out.").arg(given.join(", ")));
    return;
  }
  try {
    EditProperties(parent, app, document, shape);
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
}

}  // namespace dvn::host
