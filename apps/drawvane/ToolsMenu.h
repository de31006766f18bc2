#pragma once

#include <QMenu>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "host/api/Handles.h"

namespace dvn::host {

// An add-on program installed beside the host.
struct AddOn {
  QString title;    // "Stackwell"
  QString program;  // its full path
};

// The add-ons found in `folder`, in menu order.
std::vector<AddOn> InstalledAddOns(const QString& folder);

// The switches an add-on is started with: /drawvane=HANDLE, and when a shape is given, /doc=,
// /page= and /shape= naming it on its page of the document. One argument each, so a name with
// blanks stays one. Throws HostError.
QStringList LaunchArguments(api::Application& app, const api::DocumentPtr& document,
                            const api::ShapePtr& shape);

// The launch switches that ask Stackwell to reconfigure a stack or an extendable shape it built;
// empty for any other shape. Throws HostError.
QStringList ReconfigureArguments(api::Application& app, const api::DocumentPtr& document,
                                 const api::ShapePtr& shape);

// Starts an add-on; false when it could not be started.
bool StartAddOn(const AddOn& addOn, const QStringList& arguments);

// The Tools menu: one entry per installed add-on, started with the launch switches of the
// document and its first selected shape, which `target` gives (either may be null); and
// "Reconfigure..." when that shape is one Stackwell built.
class ToolsMenu : public QMenu {
  Q_OBJECT

 public:
  struct Target {
    api::DocumentPtr document;
    api::ShapePtr shape;
  };
  ToolsMenu(api::ApplicationPtr app, QString folder, std::function<Target()> target,
            std::function<void(const QString&)> report, QWidget* parent = nullptr);

 private:
  void fill();
  void addReconfigure(const std::vector<AddOn>& addOns);
  void start(const AddOn& addOn);

  api::ApplicationPtr m_app;
  QString m_folder;
  std::function<Target()> m_target;
  std::function<void(const QString&)> m_report;
};

}  // namespace dvn::host
