/*
 * Turns a master dragged onto a canvas into a shape in that canvas's drawing. An event filter on
 * the canvas accepts drags of the master format and, on the drop, looks the master up from the
 * dragged bytes. DropMaster() then makes the instance inside an undo scope, redraws, and may open
 * the property dialog. Host errors are sent out through the canvas's failed signal.
 */
#include "apps/drawvane/MasterDrop.h"

#include <QDropEvent>
#include <QMimeData>

#include "apps/drawvane/Canvas.h"
#include "apps/drawvane/Desktop.h"
#include "apps/drawvane/PropertyRows.h"
#include "apps/drawvane/ShapeCommands.h"
#include "apps/drawvane/StencilWindow.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Masters.h"
#include "host/api/Shape.h"
#include "host/api/UndoScope.h"
#include "host/api/Window.h"
#include "host/model/Headless.h"

namespace dvn::host {
namespace {

// Hidden rows do not count, so a shape whose askOnDrop rows are all hidden opens no dialog.
bool asksOnDrop(api::Application& app, api::Shape& shape) {
  for (const PropertyRow& row : PropertyRows(app, shape)) {
    if (row.askOnDrop && !row.hidden) return true;
  }
  return false;
}

// The data is a document key, a newline and a master name, as in "12\nDesk". A name holding a
// newline would split into three parts and give null, as does a key that no open document has.
api::MasterPtr masterFrom(api::Application& app, const QByteArray& data) {
  const QList<QByteArray> parts = data.split('\n');
  if (parts.size() != 2) return nullptr;
  const std::uint64_t key = parts[0].toULongLong();
  const api::DocumentsPtr documents = app.Documents();
  // Items are numbered from 1 to Count() inclusive.
  for (int i = 1; i <= documents->Count(); ++i) {
    const api::DocumentPtr document = documents->Item(i);
    if (document->Key() == key)
      return document->Masters()->ItemByName(QString::fromUtf8(parts[1]).toStdString());
  }
  return nullptr;
}

}  // namespace

api::ShapePtr DropMaster(Desktop& desktop, Canvas& canvas, const api::DocumentPtr& document,
                         api::Master& master, render::Point at) {
  api::ShapePtr instance;
  try {
    {
      // The inner block ends this scope before the canvas redraws and the dialog opens, so
      // property edits are made outside it.
      const api::UndoScope step(document, "Drop " + master.Name());
      const api::WindowPtr window = model::WindowOf(*document);
      instance = model::DropMaster(master, *document, *window->Page(), at.x, at.y).front();
    }
    canvas.refresh();
    if (asksOnDrop(*desktop.application(), *instance))
      EditProperties(canvas.window(), desktop.application(), document, instance);
  } catch (const api::HostError& error) {
    // When the error comes after the drop, as from the dialog, the instance is already set and is
    // still returned.
    emit canvas.failed(QString::fromStdString(error.what()));
  }
  desktop.refreshAll();
  return instance;
}

MasterDropTarget::MasterDropTarget(Desktop& desktop, Canvas& canvas, api::DocumentPtr document)
    : QObject(&canvas), m_desktop(desktop), m_canvas(canvas), m_document(std::move(document)) {
  canvas.setAcceptDrops(true);
  canvas.installEventFilter(this);
}

bool MasterDropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &m_canvas) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (!drag->mimeData()->hasFormat(QLatin1String(kMasterMimeType))) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* dropEvent = static_cast<QDropEvent*>(event);
      if (!dropEvent->mimeData()->hasFormat(QLatin1String(kMasterMimeType))) return false;
      dropEvent->acceptProposedAction();
      drop(dropEvent->mimeData()->data(QLatin1String(kMasterMimeType)), dropEvent->position());
      return true;
    }
    default:
      return false;
  }
}

void MasterDropTarget::drop(const QByteArray& data, QPointF at) {
  try {
    const api::MasterPtr master = masterFrom(*m_desktop.application(), data);
    // The stencil may have been closed during the drag; the drop then does nothing.
    if (!master) return;
    DropMaster(m_desktop, m_canvas, m_document, *master, m_canvas.toPage(at));
  } catch (const api::HostError& error) {
    emit m_canvas.failed(QString::fromStdString(error.what()));
  }
}

}  // namespace dvn::host
