#pragma once

#include <QMainWindow>
#include <QTimer>

#include "host/api/Handles.h"

namespace dvn::host {

class PageView;

// The host's window: shows the active page and repaints after the model changed. Gaining the
// focus activates the host, which calls the wizards' activation sinks.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(api::ApplicationPtr app);

  // The page is drawn again shortly, once for any number of changes.
  void scheduleRefresh();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void refresh();

  api::ApplicationPtr m_app;
  PageView* m_view = nullptr;
  QTimer m_refresh;
};

}  // namespace dvn::host
