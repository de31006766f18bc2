/*
 * Builds the main window around a Canvas, or around a plain label when there is no document, and
 * routes its menus to the document, the canvas or the desktop. Document changes made from the
 * menus mostly go through edit(), which wraps them in one named undo scope, reports failures and
 * refreshes all windows. Refreshing comes back through refresh(), which updates the title, the
 * canvas, open shape sheets and which actions are enabled. Closing runs through closeEvent(),
 * which tells apart the empty frame, a user's close and a dismissal by the desktop. m_document,
 * m_window and m_canvas are null in the empty frame.
 */
#include "apps/drawvane/DocumentWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

#include "apps/drawvane/Desktop.h"
#include "apps/drawvane/MasterDrop.h"
#include "apps/drawvane/ShapeContextMenu.h"
#include "apps/drawvane/ShapeSheetWindow.h"
#include "apps/drawvane/StencilWindow.h"
#include "apps/drawvane/ToolsMenu.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"

namespace dvn::host {
namespace {

constexpr double kMillimetresPerInch = 25.4;

// A length in the user's units: millimetres where the locale measures in metres.
QString length(double inches) {
  // An inner length of 8.5 inches reads "215.9 mm" in a metric locale and "8.50 in" elsewhere.
  const QLocale locale;
  if (locale.measurementSystem() == QLocale::MetricSystem)
    return QObject::tr("%1 mm").arg(locale.toString(inches * kMillimetresPerInch, 'f', 1));
  return QObject::tr("%1 in").arg(locale.toString(inches, 'f', 2));
}

QString fileFilter() {
  return QObject::tr("Drawings (*.dvg);;Stencils (*.dvs);;All files (*)");
}

}  // namespace

DocumentWindow::DocumentWindow(Desktop& desktop, api::DocumentPtr document, api::WindowPtr window)
    : m_desktop(desktop), m_document(std::move(document)), m_window(std::move(window)) {
  setObjectName(QStringLiteral("drawvane"));
  // The window deletes itself after an accepted close; the desktop notices through its QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  if (m_document) {
    // Kept here so the desktop can still match the window after the document has closed.
    m_key = m_document->Key();
    m_canvas = new Canvas(m_document, m_window, this);
    setCentralWidget(m_canvas);
    // An edit on this canvas may change what other windows show, so all of them are read again.
    connect(m_canvas, &Canvas::edited, this, [this] { m_desktop.refreshAll(); });
    connect(m_canvas, &Canvas::failed, this, &DocumentWindow::report);
    new MasterDropTarget(m_desktop, *m_canvas, m_document);
    m_canvas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_canvas, &Canvas::customContextMenuRequested, this, [this](QPoint at) {
      OpenShapeMenu(m_desktop, *m_canvas, m_document, at, [this](const QString& m) { report(m); });
    });
  } else {
    auto* empty = new QLabel(tr("No drawing is open."), this);
    empty->setAlignment(Qt::AlignCenter);
    setCentralWidget(empty);
  }
  buildFileMenu();
  buildEditMenu();
  buildViewMenu();
  buildShapeMenu();
  // The target is passed as a callback, so it can be worked out from the selection of the moment
  // instead of the one at construction.
  menuBar()->addMenu(new ToolsMenu(
      m_desktop.application(), QCoreApplication::applicationDirPath(),
      [this] { return toolsTarget(); }, [this](const QString& m) { report(m); }, this));
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  addAction(help, tr("&About Drawvane"), {}, &DocumentWindow::about);
  buildToolBar();
  m_position = new QLabel(this);
  m_position->setObjectName(QStringLiteral("pointerPosition"));
  statusBar()->addPermanentWidget(m_position);
  if (m_canvas) {
    auto* pageSize = new QLabel(
        tr("Page %1 x %2")
            .arg(length(m_canvas->scene().pageWidth), length(m_canvas->scene().pageHeight)),
        this);
    statusBar()->addPermanentWidget(pageSize);
    // Connected after m_position exists, as the lambda writes to it.
    connect(m_canvas, &Canvas::pointerMoved, this, [this](double x, double y) {
      m_position->setText(tr("X: %1  Y: %2").arg(length(x), length(y)));
    });
  }
  resize(900, 700);
  // Must come after the menus are built, because updateActions() uses the undo, redo and paste
  // actions.
  refresh();
}

QAction* DocumentWindow::addAction(QMenu* menu, const QString& text, const QKeySequence& keys,
                                   void (DocumentWindow::*slot)()) {
  QAction* action = menu->addAction(text);
  action->setShortcut(keys);
  connect(action, &QAction::triggered, this, slot);
  return action;
}

// Sets every key the platform binds to the standard command, where the other overload sets a
// single sequence. The explicit empty QKeySequence selects that overload; passing `keys` on would
// call this one again.
QAction* DocumentWindow::addAction(QMenu* menu, const QString& text, QKeySequence::StandardKey keys,
                                   void (DocumentWindow::*slot)()) {
  QAction* action = addAction(menu, text, QKeySequence(), slot);
  action->setShortcuts(keys);
  return action;
}

void DocumentWindow::buildFileMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  addAction(file, tr("&New"), QKeySequence::New, &DocumentWindow::newDrawing);
  addAction(file, tr("&Open..."), QKeySequence::Open, &DocumentWindow::open);
  m_recent = file->addMenu(tr("Open &Recent"));
  // Filled each time it opens, since other windows add to the same list.
  connect(m_recent, &QMenu::aboutToShow, this, &DocumentWindow::fillRecentMenu);
  file->addSeparator();
  // Actions in m_needDocument are greyed out in the empty frame, while New, Open and Quit stay
  // usable there.
  m_needDocument.push_back(
      addAction(file, tr("&Save"), QKeySequence::Save, &DocumentWindow::saveFile));
  m_needDocument.push_back(
      addAction(file, tr("Save &As..."), QKeySequence::SaveAs, &DocumentWindow::saveFileAs));
  QAction* closeAction = file->addAction(tr("&Close"));
  closeAction->setShortcuts(QKeySequence::Close);
  // Goes through closeEvent(), and so through the question about unsaved changes.
  connect(closeAction, &QAction::triggered, this, &QWidget::close);
  m_needDocument.push_back(closeAction);
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"));
  quit->setShortcuts(QKeySequence::Quit);
  // Handled by the desktop, which asks once for all windows instead of window by window.
  connect(quit, &QAction::triggered, &m_desktop, &Desktop::quit);
}

void DocumentWindow::buildEditMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&Edit"));
  m_undo = addAction(menu, tr("&Undo"), QKeySequence::Undo, &DocumentWindow::undo);
  m_redo = addAction(menu, tr("&Redo"), QKeySequence::Redo, &DocumentWindow::redo);
  m_undo->setObjectName(QStringLiteral("undo"));
  m_redo->setObjectName(QStringLiteral("redo"));
  menu->addSeparator();
  // Actions in m_needSelection are enabled only while the canvas has a selection. Their handlers
  // rely on that: a selection implies a canvas.
  m_needSelection.push_back(addAction(menu, tr("Cu&t"), QKeySequence::Cut, &DocumentWindow::cut));
  m_needSelection.push_back(
      addAction(menu, tr("&Copy"), QKeySequence::Copy, &DocumentWindow::copy));
  // Kept apart from both lists, because it depends on the clipboard as well as on a document.
  m_paste = addAction(menu, tr("&Paste"), QKeySequence::Paste, &DocumentWindow::paste);
  m_needSelection.push_back(addAction(menu, tr("&Duplicate"), QKeySequence(Qt::CTRL | Qt::Key_D),
                                      &DocumentWindow::duplicate));
  m_needSelection.push_back(
      addAction(menu, tr("De&lete"), QKeySequence::Delete, &DocumentWindow::remove));
  menu->addSeparator();
  m_needDocument.push_back(
      addAction(menu, tr("Select &All"), QKeySequence::SelectAll, &DocumentWindow::selectAll));
}

void DocumentWindow::buildViewMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&View"));
  const auto view = [&](const QString& text, const QList<QKeySequence>& keys,
                        void (Canvas::*slot)()) {
    QAction* action = menu->addAction(text);
    action->setShortcuts(keys);
    // The empty frame has no canvas to connect to; the action still appears there, disabled.
    if (m_canvas) connect(action, &QAction::triggered, m_canvas, slot);
    m_needDocument.push_back(action);
  };
  view(tr("Zoom &In"), QKeySequence::keyBindings(QKeySequence::ZoomIn), &Canvas::zoomIn);
  view(tr("Zoom &Out"), QKeySequence::keyBindings(QKeySequence::ZoomOut), &Canvas::zoomOut);
  view(tr("&Fit Page"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)}, &Canvas::fitPage);
  view(tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_1)}, &Canvas::actualSize);
  menu->addSeparator();
  QAction* stencil = menu->addAction(tr("Document &Stencil"));
  // Each use opens another stencil window. The action is disabled without a document, so
  // m_document is set when this runs.
  connect(stencil, &QAction::triggered, this,
          [this] { (new StencilWindow(m_document, false, this))->show(); });
  m_needDocument.push_back(stencil);
}

void DocumentWindow::buildShapeMenu() {
  QMenu* menu = menuBar()->addMenu(tr("&Shape"));
  m_needSelection.push_back(
      addAction(menu, tr("&Group"), QKeySequence(Qt::CTRL | Qt::Key_G), &DocumentWindow::group));
  m_needSelection.push_back(addAction(menu, tr("&Ungroup"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U),
                                      &DocumentWindow::ungroup));
  menu->addSeparator();
  m_needSelection.push_back(addAction(menu, tr("Bring to &Front"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                                      &DocumentWindow::bringToFront));
  m_needSelection.push_back(addAction(menu, tr("Send to &Back"),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
                                      &DocumentWindow::sendToBack));
  menu->addSeparator();
  m_needSelection.push_back(addAction(menu, tr("&Properties..."), {}, &DocumentWindow::properties));
  m_needSelection.push_back(addAction(menu, tr("Shape S&heet"), {}, &DocumentWindow::shapeSheet));
}

void DocumentWindow::buildToolBar() {
  QToolBar* bar = addToolBar(tr("Tools"));
  bar->setObjectName(QStringLiteral("tools"));
  // An action group is exclusive by default, so checking one tool releases the others.
  m_tools = new QActionGroup(this);
  const auto tool = [&](const QString& text, const QString& name, Canvas::Tool which) {
    QAction* action = bar->addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    action->setChecked(which == Canvas::Tool::Pointer);
    action->setEnabled(m_canvas != nullptr);
    m_tools->addAction(action);
    if (!m_canvas) return;
    connect(action, &QAction::triggered, m_canvas, [this, which] { m_canvas->setTool(which); });
    // Brings the buttons in line when the canvas changes the tool itself, as after drawing a
    // shape. setChecked() does not emit triggered(), so this does not call setTool() again.
    connect(m_canvas, &Canvas::toolChanged, action,
            [action, which](Canvas::Tool now) { action->setChecked(now == which); });
  };
  tool(tr("Pointer"), QStringLiteral("pointerTool"), Canvas::Tool::Pointer);
  tool(tr("Rectangle"), QStringLiteral("rectangleTool"), Canvas::Tool::Rectangle);
  tool(tr("Ellipse"), QStringLiteral("ellipseTool"), Canvas::Tool::Ellipse);
  tool(tr("Line"), QStringLiteral("lineTool"), Canvas::Tool::Line);
}

void DocumentWindow::fillRecentMenu() {
  // Removes the entries of the previous opening, which would otherwise pile up.
  m_recent->clear();
  const QStringList files = m_desktop.recentFiles();
  for (const QString& path : files) {
    QAction* action = m_recent->addAction(QFileInfo(path).fileName());
    action->setToolTip(path);
    connect(action, &QAction::triggered, this, [this, path] { m_desktop.openFile(path); });
  }
  if (files.isEmpty()) m_recent->addAction(tr("(none)"))->setEnabled(false);
}

void DocumentWindow::refresh() {
  try {
    if (!m_document) {
      setWindowTitle(tr("Drawvane"));
    } else {
      // Qt replaces [*] with its modified mark, or with nothing, according to setWindowModified()
      // below.
      setWindowTitle(tr("%1[*] - Drawvane").arg(QString::fromStdString(m_document->Name())));
      setWindowModified(!m_document->Saved());
      // Comes before updateActions(), which reads the canvas's selection.
      m_canvas->refresh();
      // Shape sheets are children of this window, so they are found here without a list of their
      // own.
      for (ShapeSheetWindow* sheet : findChildren<ShapeSheetWindow*>()) sheet->refreshValues();
    }
    updateActions();
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
}

void DocumentWindow::updateActions() {
  const bool selected = m_canvas && !m_canvas->selection().empty();
  for (QAction* action : m_needSelection) action->setEnabled(selected);
  for (QAction* action : m_needDocument) action->setEnabled(m_document != nullptr);
  // An empty name means there is nothing to undo or redo. Otherwise it completes the menu text:
  // after a nudge, which is named "Move", the entry reads "Undo Move".
  const std::string undoName = m_document ? m_document->UndoName() : std::string();
  const std::string redoName = m_document ? m_document->RedoName() : std::string();
  m_undo->setEnabled(!undoName.empty());
  m_undo->setText(undoName.empty() ? tr("&Undo")
                                   : tr("&Undo %1").arg(QString::fromStdString(undoName)));
  m_redo->setEnabled(!redoName.empty());
  m_redo->setText(redoName.empty() ? tr("&Redo")
                                   : tr("&Redo %1").arg(QString::fromStdString(redoName)));
  m_paste->setEnabled(m_document && m_desktop.canPaste());
}

void DocumentWindow::report(const QString& message) {
  statusBar()->showMessage(message, 8000);
}

// Runs the change inside an undo scope, so however many shapes it touches, it undoes as one step.
// Without a document it does nothing, and as the canvas exists whenever the document does, changes
// may use m_canvas unchecked.
template <typename Edit>
void DocumentWindow::edit(const char* name, Edit&& change) {
  if (!m_document) return;
  try {
    m_document->BeginUndoScope();
    try {
      change();
    } catch (...) {
      m_document->EndUndoScope(name);
      throw;
    }
    m_document->EndUndoScope(name);
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
  // Also runs after a reported failure, since part of the change may have been made.
  m_desktop.refreshAll();
}

// Answers whether the window may close: yes when nothing is unsaved, the save succeeded or the
// user discards the changes. Cancel, a cancelled file dialog and a host error all answer no.
bool DocumentWindow::settle() {
  if (!m_document) return true;
  try {
    if (m_document->Saved()) return true;
    QMessageBox box(QMessageBox::Warning, tr("Drawvane"),
                    tr("Save the changes to %1 before closing?")
                        .arg(QString::fromStdString(m_document->Name())),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedChanges"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
      case QMessageBox::Save:
        // Asks for a path only if one is needed. Its false result keeps the window open, so a
        // failed save does not lose the changes.
        return save(false);
      case QMessageBox::Discard:
        return true;
      default:
        return false;
    }
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
    return false;
  }
}

// Returns true only once the document has been written. The file dialog appears on request, when
// the document has no file yet, or when it is read-only and cannot be written back in place.
bool DocumentWindow::save(bool choose) {
  if (!m_document) return false;
  try {
    QString path = QString::fromStdString(m_document->FullName());
    if (choose || path.isEmpty() || m_document->ReadOnly()) {
      path = QFileDialog::getSaveFileName(this, tr("Save Drawing"), path, fileFilter());
      if (path.isEmpty()) return false;
      if (!path.endsWith(QStringLiteral(".dvg"), Qt::CaseInsensitive))
        path += QStringLiteral(".dvg");
      m_document->SaveAs(path.toStdString());
    } else {
      m_document->Save();
    }
    // Read again from the document, because SaveAs may just have given it a new path.
    m_desktop.addRecent(QString::fromStdString(m_document->FullName()));
    m_desktop.refreshAll();
    return true;
  } catch (const api::HostError& error) {
    QMessageBox::warning(this, tr("Drawvane"), QString::fromStdString(error.what()));
    return false;
  }
}

// Used by the desktop once the document is gone. The flag makes closeEvent() skip both the
// question and closing the document again.
void DocumentWindow::dismiss() {
  m_dismissed = true;
  close();
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
  if (!m_document) {
    event->accept();
    // Closing the empty frame is the user's way of leaving the program, so it quits instead of
    // just vanishing.
    m_desktop.quit();
    return;
  }
  if (!m_dismissed) {
    if (!settle()) {
      // Keeps the window open after a Cancel or a failed save.
      event->ignore();
      return;
    }
    try {
      // Discarding is right here: settle() has by now saved the changes or got the user's leave to
      // drop them.
      m_document->CloseDiscarding();
    } catch (const api::HostError& error) {
      report(QString::fromStdString(error.what()));
    }
  }
  event->accept();
  // The desktop refreshes a little later, when this window has been deleted, and shows the empty
  // frame if it was the last one.
  m_desktop.windowClosed(this);
}

void DocumentWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The event comes for losing activation as well as gaining it; only gaining it should make this
  // the active drawing.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_desktop.activated(this);
}

void DocumentWindow::newDrawing() {
  m_desktop.newDrawing();
}

void DocumentWindow::open() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Drawing"), {}, fileFilter());
  // A cancelled dialog returns an empty path.
  if (!path.isEmpty()) m_desktop.openFile(path);
}

// Calls the document directly, because edit() would wrap the undo itself in a new scope. The
// refresh runs even after an error.
void DocumentWindow::undo() {
  try {
    if (m_document) m_document->Undo();
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
  m_desktop.refreshAll();
}

void DocumentWindow::redo() {
  try {
    if (m_document) m_document->Redo();
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
  m_desktop.refreshAll();
}

// The desktop copies first and then deletes; the scope makes the deletions a single step.
void DocumentWindow::cut() {
  edit("Cut", [&] { m_desktop.cut(*m_canvas, *m_window); });
}

// Goes without edit() so that copying leaves no undo step. updateActions() is enough to enable
// Paste in this window.
void DocumentWindow::copy() {
  if (!m_window) return;
  try {
    m_desktop.copy(*m_window);
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
  updateActions();
}

void DocumentWindow::paste() {
  edit("Paste", [&] { m_desktop.paste(*m_window); });
}

void DocumentWindow::duplicate() {
  edit("Duplicate", [&] {
    std::vector<int> copies;
    for (const api::ShapePtr& shape : m_canvas->selectedShapes())
      copies.push_back(shape->Duplicate()->ID());
    // The copies must be in the scene before selectOnly() can find them. Duplicating 4 and 7 as 9
    // and 10 leaves only 9 and 10 selected, ready to be moved.
    m_canvas->refresh();
    m_canvas->selectOnly(copies);
  });
}

void DocumentWindow::remove() {
  edit("Delete", [&] {
    // The loop runs over a list made beforehand, so deleting shapes does not upset it.
    for (const api::ShapePtr& shape : m_canvas->selectedShapes()) shape->Delete();
  });
}

// Takes the ids from the cached outlines. It changes only the selection and so needs no undo
// scope.
void DocumentWindow::selectAll() {
  if (!m_canvas) return;
  std::vector<int> all;
  for (const render::Outline& outline : m_canvas->scene().outlines) all.push_back(outline.shapeId);
  m_canvas->selectOnly(all);
}

void DocumentWindow::group() {
  // The engine window groups its own selection, so no shapes are passed.
  edit("Group", [&] { m_window->Group(); });
}

void DocumentWindow::ungroup() {
  edit("Ungroup", [&] { m_desktop.ungroup(*m_canvas, *m_window); });
}

// Shapes come bottom first and each goes to the very top in turn, so their order among themselves
// survives: with A below B, A is raised, then B lands above it.
void DocumentWindow::bringToFront() {
  edit("Bring to Front", [&] {
    for (const api::ShapePtr& shape : m_canvas->selectedShapes()) shape->BringToFront();
  });
}

void DocumentWindow::sendToBack() {
  edit("Send to Back", [&] {
    const std::vector<api::ShapePtr> shapes = m_canvas->selectedShapes();
    // Walks backwards for the same reason: with A below B, B goes to the back first and A then
    // goes beneath it.
    for (auto it = shapes.rbegin(); it != shapes.rend(); ++it) (*it)->SendToBack();
  });
}

// With several shapes selected, the lowest in the stack is the target. Without a selection the
// shape stays null, and in the empty frame the document is null too.
ToolsMenu::Target DocumentWindow::toolsTarget() {
  ToolsMenu::Target target{m_document, nullptr};
  if (m_canvas) {
    const std::vector<api::ShapePtr> selected = m_canvas->selectedShapes();
    if (!selected.empty()) target.shape = selected.front();
  }
  return target;
}

void DocumentWindow::shapeSheet() {
  const std::vector<api::ShapePtr> selected = m_canvas->selectedShapes();
  if (selected.empty()) return;
  // Made a child of this window, which is how refresh() finds it to update its values.
  auto* sheet = new ShapeSheetWindow(m_document, selected.front(), this);
  // Uses the delayed refresh, so quick successive cell edits are read once instead of each time.
  connect(sheet, &ShapeSheetWindow::edited, &m_desktop, &Desktop::scheduleRefresh);
  sheet->show();
}

void DocumentWindow::properties() {
  EditSelectedProperties(m_desktop, *m_canvas, m_document, [this](const QString& m) { report(m); });
}

void DocumentWindow::about() {
  QMessageBox::about(this, tr("About Drawvane"),
                     tr("<b>Drawvane %1</b><p>A drawing editor whose documents compute: every "
                        "shape's cells hold formulas, served to add-ons on the session bus.</p>")
                         .arg(QCoreApplication::applicationVersion()));
}

}  // namespace dvn::host
