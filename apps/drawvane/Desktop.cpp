/*
 * Keeps the set of top-level windows in step with the engine's open documents and carries out
 * actions that span windows. refreshAll() is the centre: sync() opens and dismisses windows by
 * comparing document keys, then each window rereads its document. Window code calls it after
 * edits, while scheduleRefresh() folds bursts of changes into one later call. Commands from shape
 * cells arrive through a listener and are put off to the event loop. Once m_quitting is set,
 * refreshing and raising do nothing.
 */
#include "apps/drawvane/Desktop.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <algorithm>

#include "apps/drawvane/DocumentWindow.h"
#include "apps/drawvane/ShapeCommands.h"
#include "apps/drawvane/WindowedApplication.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "host/model/Headless.h"

namespace dvn::host {
namespace {

constexpr int kRefreshDelayMs = 30;
constexpr int kRecentFiles = 8;
const char* const kRecentKey = "recentFiles";

QSettings settings() {
  return QSettings(QStringLiteral("drawvane"), QStringLiteral("drawvane"));
}

}  // namespace

Desktop::Desktop(std::shared_ptr<WindowedApplication> app, api::ApplicationPtr engine)
    : m_app(std::move(app)), m_engine(std::move(engine)) {
  // Closing the last drawing leads to the empty frame instead of ending the program.
  qApp->setQuitOnLastWindowClosed(false);
  m_refresh.setSingleShot(true);
  m_refresh.setInterval(kRefreshDelayMs);
  connect(&m_refresh, &QTimer::timeout, this, &Desktop::refreshAll);
  // The listener captures this, so the destructor has to remove it. Name and id are copied out
  // because the command is only a reference and the work runs after the listener has returned.
  model::CommandsOf(*m_engine).setListener([this](const model::Command& command) {
    if (command.function == "DOCMD") return runDocCommand(command);
    if (command.function != "OPENTEXTWIN") return;
    const std::string documentName = command.document;
    const int shape = command.shapeId;
    // After the call that ran the event cell has returned to the loop.
    QTimer::singleShot(0, this, [this, documentName, shape] {
      // The window is looked up when the timer fires, since it may have closed in between. The
      // refresh comes first because editText() finds the shape in the cached scene.
      for (DocumentWindow* window : windows()) {
        if (window->document() && window->document()->Name() == documentName) {
          window->canvas()->refresh();
          window->canvas()->editText(shape);
        }
      }
    });
  });
  refreshAll();
}

Desktop::~Desktop() {
  // Comes first, so that no command can reach a desktop that is being taken down. Windows already
  // destroyed read as null, and deleting null does nothing.
  model::CommandsOf(*m_engine).setListener({});
  for (const QPointer<DocumentWindow>& window : m_windows) delete window.data();
  delete m_empty.data();
}

// Windows delete themselves on closing, which turns their entries null; those are skipped. The
// result is a copy, so callers may close windows while looping over it.
std::vector<DocumentWindow*> Desktop::windows() const {
  std::vector<DocumentWindow*> open;
  for (const QPointer<DocumentWindow>& window : m_windows) {
    if (window) open.push_back(window.data());
  }
  return open;
}

DocumentWindow* Desktop::windowOf(std::uint64_t documentKey) const {
  for (DocumentWindow* window : windows()) {
    if (window->key() == documentKey) return window;
  }
  return nullptr;
}

void Desktop::scheduleRefresh() {
  // A running timer is not restarted, so a steady stream of changes still gets a refresh about
  // every 30 ms instead of being held off for good.
  if (!m_refresh.isActive()) m_refresh.start();
}

void Desktop::refreshAll() {
  if (m_quitting) return;
  try {
    sync();
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
  // Runs even when sync() failed, so the windows already open still show current content.
  for (DocumentWindow* window : windows()) window->refresh();
}

// Opens a window for every drawing without one and dismisses those whose document closed.
void Desktop::sync() {
  std::erase_if(m_windows, [](const QPointer<DocumentWindow>& window) { return !window; });
  const api::DocumentsPtr documents = m_app->Documents();
  std::vector<std::uint64_t> open;
  const int count = documents->Count();
  for (int i = 1; i <= count; ++i) {
    const api::DocumentPtr document = documents->Item(i);
    // Documents of other types get no drawing window.
    if (document->Type() != api::DocumentType::Drawing) continue;
    open.push_back(document->Key());
    if (windowOf(document->Key())) continue;
    auto* window = new DocumentWindow(*this, document, model::WindowOf(*document));
    m_windows.emplace_back(window);
    window->show();
  }
  // A window whose key is missing from the list belongs to a document that has closed, so it goes
  // without asking about changes.
  for (DocumentWindow* window : windows()) {
    if (std::find(open.begin(), open.end(), window->key()) == open.end()) window->dismiss();
  }
  // A window closed just above is deleted later, from the event loop, so it still counts here. The
  // refresh that windowClosed() schedules drops it and then shows the empty frame.
  std::erase_if(m_windows, [](const QPointer<DocumentWindow>& window) { return !window; });
  m_stencils.sync(*m_app);
  showEmptyFrame(m_windows.empty());
}

void Desktop::showEmptyFrame(bool shown) {
  if (shown && !m_empty) {
    m_empty = new DocumentWindow(*this, nullptr, nullptr);
    m_empty->show();
  } else if (!shown && m_empty) {
    // Hidden, not closed: the empty frame's close event quits the program.
    m_empty->hide();
    m_empty->deleteLater();
  }
}

// Prefers the active document's window, then the empty frame, then the most recently added window.
// The refresh beforehand gives a just opened document its window.
void Desktop::raise() {
  if (m_quitting) return;
  refreshAll();
  DocumentWindow* front = m_empty ? m_empty.data() : nullptr;
  try {
    if (const api::DocumentPtr active = m_app->ActiveDocument()) {
      if (DocumentWindow* window = windowOf(active->Key())) front = window;
    }
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
  if (!front && !m_windows.empty()) front = m_windows.back();
  if (!front) return;
  m_app->setWindow(front);
  // Clears only the minimized bit, so a maximized window comes back maximized.
  front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
  front->show();
  front->raise();
  front->activateWindow();
}

void Desktop::newDrawing() {
  try {
    m_app->Documents()->Add("");
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
  refreshAll();
}

void Desktop::openFile(const QString& path) {
  try {
    m_app->Documents()->Open(path.toStdString());
    // Reached only after a successful open. The absolute path keeps one file from being listed
    // twice under relative and full names.
    addRecent(QFileInfo(path).absoluteFilePath());
  } catch (const api::HostError& error) {
    QMessageBox::warning(windows().empty() ? m_empty.data() : windows().back(), tr("Drawvane"),
                         QString::fromStdString(error.what()));
  }
  raise();
}

QStringList Desktop::recentFiles() const {
  return settings().value(QLatin1String(kRecentKey)).toStringList();
}

void Desktop::addRecent(const QString& path) {
  // A document never saved to a file may have no path.
  if (path.isEmpty()) return;
  QStringList files = recentFiles();
  // Moves a known path to the front instead of repeating it: adding b to [a, b] gives [b, a]. The
  // oldest entries beyond eight then drop off.
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentFiles) files.removeLast();
  settings().setValue(QLatin1String(kRecentKey), files);
}

void Desktop::copy(api::Window& window) {
  model::CopyShapes(*m_engine, window);
}

// Copies before deleting, so a failed copy throws while the shapes are still there.
void Desktop::cut(Canvas& canvas, api::Window& window) {
  copy(window);
  for (const api::ShapePtr& shape : canvas.selectedShapes()) shape->Delete();
}

void Desktop::paste(api::Window& window) {
  model::PasteShapes(*m_engine, window);
}

bool Desktop::canPaste() const {
  return model::CanPaste(*m_engine);
}

void Desktop::ungroup(Canvas& canvas, api::Window& window) {
  // The list is gathered before the first group is taken apart, so changes to the page do not
  // disturb the loop. Shapes that are not groups are passed over.
  for (const api::ShapePtr& shape : canvas.selectedShapes()) {
    if (shape->IsGroup()) model::Ungroup(*m_engine, window, *shape);
  }
}

void Desktop::quit() {
  std::vector<DocumentWindow*> unsaved;
  try {
    for (DocumentWindow* window : windows()) {
      // The empty frame is not among windows(), so the document is set here.
      if (!window->document()->Saved()) unsaved.push_back(window);
    }
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
  if (!unsaved.empty()) {
    QWidget* parent = unsaved.front();
    QMessageBox box(QMessageBox::Warning, tr("Drawvane"),
                    tr("%n drawing(s) have unsaved changes. Save them before quitting?", "",
                       static_cast<int>(unsaved.size())),
                    QMessageBox::SaveAll | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("unsavedOnQuit"));
    box.setDefaultButton(QMessageBox::SaveAll);
    const int answer = box.exec();
    if (answer == QMessageBox::Cancel) return;
    if (answer == QMessageBox::SaveAll) {
      for (DocumentWindow* window : unsaved) {
        // A save that fails or is cancelled calls off quitting; drawings saved before it stay
        // saved.
        if (!window->save(false)) return;
      }
    }
  }
  // Set first, so that refreshes arriving during shutdown open no new windows.
  m_quitting = true;
  QCoreApplication::quit();
}

// Points the application at this window before activating the engine's side, so both agree on
// which window is in front. The empty frame has no document to activate.
void Desktop::activated(DocumentWindow* window) {
  m_app->setWindow(window);
  try {
    if (window->document()) model::WindowOf(*window->document())->Activate();
    m_app->Activate();
  } catch (const api::HostError& error) {
    window->statusBar()->showMessage(QString::fromStdString(error.what()), 8000);
  }
}

api::ApplicationPtr Desktop::application() const {
  return m_app;
}

void Desktop::runDocCommand(const model::Command& command) {
  // After the call that ran the event cell has returned to the loop.
  QTimer::singleShot(0, this, [this, command] {
    for (DocumentWindow* window : windows()) {
      // Names are compared at run time; if the document was closed or renamed meanwhile, nothing
      // happens.
      if (!window->document() || window->document()->Name() != command.document) continue;
      const auto report = [window](const QString& message) {
        window->statusBar()->showMessage(message, 8000);
      };
      try {
        const api::ShapePtr shape =
            model::WindowOf(*window->document())->Page()->Shapes()->ItemFromID(command.shapeId);
        RunDocCommand(window, m_app, window->document(), shape, command.args, report);
      } catch (const api::HostError& error) {
        report(QString::fromStdString(error.what()));
      }
      refreshAll();
      // Stops at the first match, so one command runs once.
      return;
    }
  });
}

void Desktop::windowClosed(DocumentWindow*) {
  // The closing window is still inside its close event, so the refresh waits until it has been
  // deleted.
  scheduleRefresh();
}

void Desktop::report(const QString& message) {
  for (DocumentWindow* window : windows()) window->statusBar()->showMessage(message, 8000);
}

}  // namespace dvn::host
