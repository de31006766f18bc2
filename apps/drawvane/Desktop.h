#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

#include "apps/drawvane/StencilWindow.h"
#include "host/api/Handles.h"

namespace dvn::model {
struct Command;
}

namespace dvn::host {

class Canvas;
class DocumentWindow;
class WindowedApplication;

// The host's windows: one per open drawing, opened and closed as the documents are, whoever
// opens or closes them; the empty frame when none is open. Quitting asks once about every
// drawing with unsaved changes.
class Desktop : public QObject {
  Q_OBJECT

 public:
  // `engine` is the in-process engine `app` serves.
  Desktop(std::shared_ptr<WindowedApplication> app, api::ApplicationPtr engine);
  ~Desktop() override;

  // Windows for the documents open now, each read again. Soon: once for many changes.
  void refreshAll();
  void scheduleRefresh();
  // Shows the windows and brings the active one to the front.
  void raise();
  std::vector<DocumentWindow*> windows() const;
  DocumentWindow* windowOf(std::uint64_t documentKey) const;

  void newDrawing();
  void openFile(const QString& path);
  QStringList recentFiles() const;
  void addRecent(const QString& path);

  void copy(api::Window& window);
  void cut(Canvas& canvas, api::Window& window);
  void paste(api::Window& window);
  bool canPaste() const;
  void ungroup(Canvas& canvas, api::Window& window);

  // Asks about unsaved changes once for all, then ends the program; nothing when cancelled.
  void quit();

  // The application the windows serve.
  api::ApplicationPtr application() const;

  // From the windows.
  void activated(DocumentWindow* window);
  void windowClosed(DocumentWindow* window);

 private:
  void sync();
  // DOCMD run by a shape's event or action cell, once back in the loop.
  void runDocCommand(const model::Command& command);
  void showEmptyFrame(bool shown);
  void report(const QString& message);

  std::shared_ptr<WindowedApplication> m_app;
  api::ApplicationPtr m_engine;
  std::vector<QPointer<DocumentWindow>> m_windows;
  QPointer<DocumentWindow> m_empty;
  StencilWindows m_stencils;
  QTimer m_refresh;
  bool m_quitting = false;
};

}  // namespace dvn::host
