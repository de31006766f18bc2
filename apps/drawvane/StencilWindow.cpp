/*
 * Shows the masters of a document as a grid to drag from, and keeps one such window for each open
 * stencil. A drag carries the document key and master name as text, which MasterMimeData encodes.
 * StencilWindows::sync compares the open windows with the host's documents by key, opens what is
 * missing and deletes what is left over. A window may also delete itself on closing, so the list
 * holds QPointers, which turn null by themselves.
 */
#include "apps/drawvane/StencilWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>
#include <algorithm>

#include "apps/drawvane/MasterPreview.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"

namespace dvn::host {
namespace {

constexpr int kPreviewSize = 72;

// Dragging an entry carries its master.
class MasterList : public QListWidget {
 public:
  MasterList(std::uint64_t documentKey, QWidget* parent)
      : QListWidget(parent), m_documentKey(documentKey) {}

 protected:
  QStringList mimeTypes() const override { return {QLatin1String(kMasterMimeType)}; }
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
    // Qt starts no drag when it gets null. Otherwise the first item alone is carried, its text
    // serving as the master name.
    if (items.isEmpty()) return nullptr;
    return MasterMimeData(m_documentKey, items.front()->text());
  }

 private:
  std::uint64_t m_documentKey;
};

}  // namespace

QMimeData* MasterMimeData(std::uint64_t documentKey, const QString& masterName) {
  auto* data = new QMimeData;
  // Key 7 and master "Box" become "7", a newline and "Box" in UTF-8. The key is all digits, so the
  // first newline ends it whatever the name contains.
  data->setData(QLatin1String(kMasterMimeType),
                (QString::number(documentKey) + '\n' + masterName).toUtf8());
  return data;
}

StencilWindow::StencilWindow(api::DocumentPtr document, bool closesDocument, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_document(std::move(document)),
      m_key(m_document->Key()),
      m_closesDocument(closesDocument) {
  setObjectName(QStringLiteral("stencil"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  m_list = new MasterList(m_key, this);
  m_list->setObjectName(QStringLiteral("masters"));
  m_list->setViewMode(QListView::IconMode);
  m_list->setIconSize({kPreviewSize, kPreviewSize});
  m_list->setGridSize({kPreviewSize + 40, kPreviewSize + 36});
  m_list->setResizeMode(QListView::Adjust);
  m_list->setMovement(QListView::Static);
  m_list->setDragEnabled(true);
  m_list->setDragDropMode(QAbstractItemView::DragOnly);
  layout->addWidget(m_list);
  resize(300, 420);
  reload();
}

void StencilWindow::reload() {
  m_list->clear();
  try {
    setWindowTitle(tr("%1 - Stencil").arg(QString::fromStdString(m_document->Name())));
    const api::MastersPtr masters = m_document->Masters();
    // Host collections count from 1, with Count() as the last index.
    for (int i = 1; i <= masters->Count(); ++i) {
      const api::MasterPtr master = masters->Item(i);
      m_list->addItem(new QListWidgetItem(QIcon(MasterPreview(*master, kPreviewSize)),
                                          QString::fromStdString(master->Name())));
    }
  } catch (const api::HostError& error) {
    m_list->addItem(QString::fromStdString(error.what()));
  }
}

void StencilWindow::closeEvent(QCloseEvent* event) {
  // A window that merely shows a document's masters closes without touching the document.
  if (!m_closesDocument) return event->accept();
  try {
    if (!m_document->Saved() &&
        QMessageBox::question(this, tr("Drawvane"),
                              tr("Close %1 without saving its changes?")
                                  .arg(QString::fromStdString(m_document->Name()))) !=
            QMessageBox::Yes) {
      // Ignoring the event keeps both the window and the document open.
      return event->ignore();
    }
    m_document->CloseDiscarding();
  } catch (const api::HostError&) {
    // The document has gone already.
  }
  event->accept();
}

StencilWindows::~StencilWindows() {
  // These windows have no parent to delete them. Deleting a null pointer, left by a window already
  // closed, does nothing.
  for (const QPointer<StencilWindow>& window : m_windows) delete window.data();
}

std::vector<StencilWindow*> StencilWindows::windows() const {
  std::vector<StencilWindow*> open;
  for (const QPointer<StencilWindow>& window : m_windows) {
    if (window) open.push_back(window.data());
  }
  return open;
}

void StencilWindows::sync(api::Application& app) {
  std::vector<std::uint64_t> stencils;
  const api::DocumentsPtr documents = app.Documents();
  for (int i = 1; i <= documents->Count(); ++i) {
    const api::DocumentPtr document = documents->Item(i);
    if (document->Type() != api::DocumentType::Stencil) continue;
    stencils.push_back(document->Key());
    // Fetched anew for each document, so windows opened earlier in this loop are counted.
    const std::vector<StencilWindow*> open = windows();
    if (std::any_of(open.begin(), open.end(),
                    [&](StencilWindow* w) { return w->key() == document->Key(); }))
      continue;
    auto* window = new StencilWindow(document, true);
    m_windows.emplace_back(window);
    window->show();
  }
  for (StencilWindow* window : windows()) {
    // Deleting does not run StencilWindow::closeEvent, so no question is asked and no document is
    // closed. The loop runs over a copy, and m_windows is tidied afterwards.
    if (std::find(stencils.begin(), stencils.end(), window->key()) == stencils.end()) delete window;
  }
  std::erase_if(m_windows, [](const QPointer<StencilWindow>& w) { return !w; });
}

}  // namespace dvn::host
