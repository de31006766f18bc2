#include "tests/frame/PageDriver.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace dvn::frame::testing {

PageDriver::PageDriver() : m_timer(new QTimer) {
  QObject::connect(m_timer, &QTimer::timeout, [this] { poll(); });
  m_timer->start(5);
}

PageDriver::~PageDriver() {
  delete m_timer;
}

void PageDriver::expect(const QString& pageName, Action action) {
  m_steps.push_back({pageName, std::move(action)});
}

void PageDriver::poll() {
  QWidget* page = QApplication::activeModalWidget();
  if (!page || !page->isVisible() || page->property("driven").toBool()) return;
  // A user acts on a page once its window is active; before, focus moves without focus events
  // and a box left is never told so.
  if (QApplication::activeWindow() != page) {
    QApplication::setActiveWindow(page);
    return;
  }
  page->setProperty("driven", true);
  if (m_steps.empty() || m_steps.front().page != page->objectName()) {
    m_unexpected << page->objectName();
    page->close();
    return;
  }
  const Action action = std::move(m_steps.front().action);
  m_steps.pop_front();
  action(*page);
}

}  // namespace dvn::frame::testing
