/*
 * Polls for the modal dialog from a timer, so it can be called before the dialog opens; `fill` is
 * copied, but `done` must outlive the wait.
 */
#include "tests/apps/drawvane/PropertyAnswers.h"

#include <QApplication>
#include <QTimer>

namespace dvn::host::testing {

void WhenDialogShows(const std::function<void(PropertyDialog&)>& fill, bool* done) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, fill, done] {
    auto* dialog = qobject_cast<PropertyDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    fill(*dialog);
    dialog->accept();
    *done = true;
  });
  timer->start(10);
}

}  // namespace dvn::host::testing
