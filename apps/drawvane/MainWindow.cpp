/*
 * Shows the active page of the application as SVG in a single view, with the document's name in
 * the title. Changes arrive through scheduleRefresh(), which starts a timer whose timeout runs
 * refresh(); the constructor calls refresh() directly for the first picture. Host errors end up in
 * the view or the status bar.
 */
#include "apps/drawvane/MainWindow.h"

#include <QEvent>
#include <QStatusBar>

#include "apps/drawvane/PageView.h"
#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/render/SceneBuilder.h"
#include "host/render/SvgWriter.h"

namespace dvn::host {
namespace {

constexpr int kRefreshDelayMs = 50;

}  // namespace

MainWindow::MainWindow(api::ApplicationPtr app) : m_app(std::move(app)) {
  setObjectName(QStringLiteral("drawvane"));
  m_view = new PageView(this);
  setCentralWidget(m_view);
  resize(800, 600);
  m_refresh.setSingleShot(true);
  m_refresh.setInterval(kRefreshDelayMs);
  connect(&m_refresh, &QTimer::timeout, this, &MainWindow::refresh);
  refresh();
}

void MainWindow::scheduleRefresh() {
  // A running timer is not restarted, so steady changes cannot put off the redraw: calls at 0, 20
  // and 40 ms give one redraw at about 50 ms.
  if (!m_refresh.isActive()) m_refresh.start();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt sends ActivationChange for losing the focus as well as gaining it; only the gain may
  // activate the host.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  try {
    m_app->Activate();
  } catch (const api::HostError& error) {
    statusBar()->showMessage(QString::fromStdString(error.what()));
  }
}

void MainWindow::refresh() {
  try {
    const api::DocumentPtr document = m_app->ActiveDocument();
    setWindowTitle(
        document ? QStringLiteral("Drawvane - %1").arg(QString::fromStdString(document->Name()))
                 : QStringLiteral("Drawvane"));
    const api::PagePtr page = m_app->ActivePage();
    if (!page) {
      m_view->showText(tr("No drawing is open."));
      return;
    }
    m_view->showSvg(QByteArray::fromStdString(render::writeSvg(render::buildScene(*page))));
  } catch (const api::HostError& error) {
    m_view->showText(QString::fromStdString(error.what()));
  }
}

}  // namespace dvn::host
