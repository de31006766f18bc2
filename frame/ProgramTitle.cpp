#include "frame/ProgramTitle.h"

#include <QApplication>
#include <QWidget>

namespace dvn::frame {
namespace {

QString& title() {
  static QString value;
  return value;
}

}  // namespace

const QString& ProgramTitle() {
  return title();
}

void SetProgramTitle(const QString& value) {
  title() = value;
}

void ActivateProgramWindow() {
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = QApplication::activeWindow();
  if (!window) return;
  window->raise();
  window->activateWindow();
}

}  // namespace dvn::frame
