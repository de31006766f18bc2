/*
 * Keeps the program title in the current FrameContext and raises the program's window.
 */
#include "frame/ProgramTitle.h"

#include <QApplication>
#include <QWidget>

#include "frame/FrameContext.h"
namespace dvn::frame {
namespace {

// The title's part of the frame's state.
struct Title {
  QString text;
};

QString& title() {
  return FrameContext::current().part<Title>().text;
}

}  // namespace

const QString& ProgramTitle() {
  return title();
}

void SetProgramTitle(const QString& value) {
  title() = value;
}

void ActivateProgramWindow() {
  // A modal widget is preferred because it blocks input to the windows beneath it; with neither
  // kind present nothing happens.
  QWidget* window = QApplication::activeModalWidget();
  if (!window) window = QApplication::activeWindow();
  if (!window) return;
  window->raise();
  window->activateWindow();
}

}  // namespace dvn::frame
