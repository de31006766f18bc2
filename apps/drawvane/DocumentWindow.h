#pragma once

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <cstdint>

#include "apps/drawvane/Canvas.h"
#include "apps/drawvane/ToolsMenu.h"
#include "host/api/Handles.h"

namespace dvn::host {

class Desktop;

// The main window of one open drawing: its menus, tools, page and status bar. Without a
// document it is the host's empty frame, with only what needs none.
class DocumentWindow : public QMainWindow {
  Q_OBJECT

 public:
  DocumentWindow(Desktop& desktop, api::DocumentPtr document, api::WindowPtr window);

  const api::DocumentPtr& document() const { return m_document; }
  std::uint64_t key() const { return m_key; }
  Canvas* canvas() const { return m_canvas; }

  // Reads the document again: title, modified mark, menus and page.
  void refresh();
  // Asks about unsaved changes: true once they are saved or to be discarded.
  bool settle();
  // Saves, asking for a file when the drawing has none (or `choose`); false when not saved.
  bool save(bool choose);
  // Closes without asking: the document has gone already.
  void dismiss();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QAction* addAction(QMenu* menu, const QString& text, const QKeySequence& keys,
                     void (DocumentWindow::*slot)());
  // With every key binding of the platform, such as both Ctrl+Y and Ctrl+Shift+Z for Redo.
  QAction* addAction(QMenu* menu, const QString& text, QKeySequence::StandardKey keys,
                     void (DocumentWindow::*slot)());
  void buildFileMenu();
  void buildEditMenu();
  void buildViewMenu();
  void buildShapeMenu();
  void buildToolBar();
  void fillRecentMenu();
  void updateActions();
  void report(const QString& message);
  template <typename Edit>
  void edit(const char* name, Edit&& change);

  void newDrawing();
  void open();
  void saveFile() { save(false); }
  void saveFileAs() { save(true); }
  void undo();
  void redo();
  void cut();
  void copy();
  void paste();
  void duplicate();
  void remove();
  void selectAll();
  void group();
  void ungroup();
  void bringToFront();
  void sendToBack();
  void properties();
  void shapeSheet();
  // The document and first selected shape an add-on started from the Tools menu is given.
  ToolsMenu::Target toolsTarget();
  void about();

  Desktop& m_desktop;
  api::DocumentPtr m_document;
  api::WindowPtr m_window;
  std::uint64_t m_key = 0;
  Canvas* m_canvas = nullptr;
  QLabel* m_position = nullptr;
  QMenu* m_recent = nullptr;
  QAction* m_undo = nullptr;
  QAction* m_redo = nullptr;
  QAction* m_paste = nullptr;
  QActionGroup* m_tools = nullptr;
  std::vector<QAction*> m_needSelection;
  std::vector<QAction*> m_needDocument;
  bool m_dismissed = false;
};

}  // namespace dvn::host
