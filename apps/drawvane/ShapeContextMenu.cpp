/*
 * Builds a right-click menu from a shape's cells and opens it, or the property dialog, for the
 * canvas selection. The constructor adds the entries in their final order, and their handlers pass
 * HostError texts to m_report. The action and property handlers then call m_changed, even after an
 * error or a cancelled dialog. OpenShapeMenu finds the shape under the pointer, selects it and
 * supplies a callback that schedules a refresh; EditSelectedProperties refreshes directly.
 */
#include "apps/drawvane/ShapeContextMenu.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include "apps/drawvane/Canvas.h"
#include "apps/drawvane/Desktop.h"
#include "apps/drawvane/SelectionGeometry.h"
#include "apps/drawvane/ShapeCommands.h"
#include "apps/drawvane/ToolsMenu.h"

#include "host/api/Cell.h"
#include "host/api/Constants.h"
#include "host/api/HostError.h"
#include "host/api/Shape.h"
#include "host/api/Window.h"
#include "host/model/Headless.h"

namespace dvn::host {
namespace {

// Cell indexes within an action row.
constexpr int kActionMenu = 1;
constexpr int kActionPrompt = 2;
constexpr double kPointerSlackPixels = 4;

}  // namespace

ShapeContextMenu::ShapeContextMenu(api::ApplicationPtr app, api::DocumentPtr document,
                                   api::ShapePtr shape, std::function<void(const QString&)> report,
                                   std::function<void()> changed, QWidget* parent)
    : QMenu(parent),
      m_app(std::move(app)),
      m_document(std::move(document)),
      m_shape(std::move(shape)),
      m_report(std::move(report)),
      m_changed(std::move(changed)) {
  setObjectName(QStringLiteral("shapeMenu"));
  addActionRows();
  addReconfigure();
  // Both steps above may add nothing, and then no separator is put over the first entry.
  if (!actions().isEmpty()) addSeparator();
  connect(addAction(tr("&Properties...")), &QAction::triggered, this, [this] {
    try {
      EditProperties(parentWidget(), m_app, m_document, m_shape);
    } catch (const api::HostError& error) {
      m_report(QString::fromStdString(error.what()));
    }
    m_changed();
  });
}

void ShapeContextMenu::addActionRows() {
  if (!m_shape->SectionExists(api::section::Actions, 0)) return;
  const int rows = m_shape->RowCount(api::section::Actions);
  for (int row = 0; row < rows; ++row) {
    const QString text = QString::fromStdString(
        m_shape->CellsSRC(api::section::Actions, row, kActionMenu)->ResultStr(api::units::Default));
    // A row without text gets no entry. The handler captures the section's row index, so skipped
    // rows do not shift the numbers of those after them.
    if (text.isEmpty()) continue;
    QAction* action = addAction(text);
    action->setStatusTip(
        QString::fromStdString(m_shape->CellsSRC(api::section::Actions, row, kActionPrompt)
                                   ->ResultStr(api::units::Default)));
    connect(action, &QAction::triggered, this, [this, row] { choose(row); });
  }
}

void ShapeContextMenu::addReconfigure() {
  const QStringList arguments = ReconfigureArguments(*m_app, m_document, m_shape);
  if (arguments.isEmpty()) return;
  for (const AddOn& addOn : InstalledAddOns(QCoreApplication::applicationDirPath())) {
    if (addOn.title != QLatin1String("Stackwell")) continue;
    // The handler holds copies of the add-on and its arguments, which were computed when the menu
    // was built.
    connect(addAction(tr("&Reconfigure...")), &QAction::triggered, this, [this, addOn, arguments] {
      try {
        model::WindowOf(*m_document)->Activate();
      } catch (const api::HostError& error) {
        m_report(QString::fromStdString(error.what()));
      }
      // Runs even when Activate failed; that error is just reported.
      if (!StartAddOn(addOn, arguments)) m_report(tr("%1 could not be started.").arg(addOn.title));
    });
  }
}

void ShapeContextMenu::choose(int row) {
  try {
    model::ChooseAction(*m_shape, row);
  } catch (const api::HostError& error) {
    m_report(QString::fromStdString(error.what()));
  }
  m_changed();
}

QAction* ShapeContextMenu::entry(const QString& text) const {
  for (QAction* action : actions()) {
    // Strips the mnemonic from the entry, so "Properties..." finds "&Properties...".
    if (QString(action->text()).remove('&') == text) return action;
  }
  return nullptr;
}

void OpenShapeMenu(Desktop& desktop, Canvas& canvas, const api::DocumentPtr& document, QPoint at,
                   const std::function<void(const QString&)>& report) {
  // Four pixels in inches: about 0.042 at zoom 96. The lower bound keeps a zero zoom from dividing
  // by zero.
  const double slack = kPointerSlackPixels / std::max(canvas.view().zoom, 1e-9);
  const render::Outline* hit = outlineAt(canvas.scene(), canvas.toPage(at), slack);
  if (!hit) return;
  // The hit gives just an id; selecting it lets selectedShapes supply the shape itself.
  canvas.selectOnly({hit->shapeId});
  const std::vector<api::ShapePtr> selected = canvas.selectedShapes();
  if (selected.empty()) return;
  // exec runs an event loop in which the desktop may be destroyed; the guarded pointer then turns
  // null and the refresh is skipped.
  QPointer<Desktop> alive(&desktop);
  try {
    ShapeContextMenu menu(
        desktop.application(), document, selected.front(), report,
        [alive] {
          if (alive) alive->scheduleRefresh();
        },
        &canvas);
    menu.exec(canvas.mapToGlobal(at));
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
}

void EditSelectedProperties(Desktop& desktop, Canvas& canvas, const api::DocumentPtr& document,
                            const std::function<void(const QString&)>& report) {
  const std::vector<api::ShapePtr> selected = canvas.selectedShapes();
  if (selected.empty()) return;
  try {
    EditProperties(canvas.window(), desktop.application(), document, selected.front());
  } catch (const api::HostError& error) {
    report(QString::fromStdString(error.what()));
  }
  // Reached after OK, Cancel and a reported error alike.
  desktop.refreshAll();
}

}  // namespace dvn::host
