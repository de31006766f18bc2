/*
 * Plays a parsed script of user actions into the running program from the Qt event loop. A timer
 * looks at the next command: waiting commands hold until their condition is met, actions are
 * queued to run outside the timer callback, and message boxes and file dialogs are answered
 * through interceptors. They share one position in the command list, which moves on by one per
 * command. A failure is printed on stderr and ends the process at once. The player is kept in the
 * current FrameContext.
 */
#include "frame/UiScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "frame/FileDialog.h"
#include "frame/FrameContext.h"
#include "frame/InputEvents.h"
#include "frame/MessageBox.h"
#include "frame/UiScriptControls.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Constants.h"
#include "host/api/Pages.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"

namespace dvn::frame {
namespace {

constexpr int kPollMs = 20;
constexpr qint64 kWaitLimitMs = 10000;
constexpr int kFailureExitCode = 3;

QWidget* activeWindow() {
  // A modal window comes first because it blocks input to the others.
  QWidget* window = QApplication::activeModalWidget();
  return window ? window : QApplication::activeWindow();
}

std::int16_t answerCode(const QString& button, int flags) {
  const QString name = button.toLower();
  // The low four bits select the button kind and the other flags are ignored. With YesNo only yes
  // and no fit, and cancel fits OkCancel alone; any other button fails the line.
  const int kind = flags & 0x0F;
  if (kind == msg::YesNo && name == "yes") return kAnswerYes;
  if (kind == msg::YesNo && name == "no") return kAnswerNo;
  if (kind != msg::YesNo && name == "ok") return kAnswerOk;
  if (kind == msg::OkCancel && name == "cancel") return kAnswerCancel;
  Fail(QString("the message box has no %1 button").arg(button));
}

// Plays the script into the program. Every step runs from the event loop and reports its failure
// instead of throwing into it.
class Runner : public QObject {
 public:
  explicit Runner(std::vector<UiCommand> commands) : m_commands(std::move(commands)) {
    m_timer.setInterval(kPollMs);
    // The index is passed by value before poll runs, so a failure names the command that was being
    // waited for.
    connect(&m_timer, &QTimer::timeout, this, [this] { guarded(m_next, [this] { poll(); }); });
    m_timer.start();
    m_since.start();
    MessageBox::setInterceptor([this](const MessageRequest& request) {
      return guardedAnswer<std::int16_t>([&] { return answerMessage(request); });
    });
    FileDialog::setInterceptor([this](const OpenFileRequest&) {
      return guardedAnswer<QString>([&] { return answerFile(); });
    });
  }

  bool finished() const { return m_next >= m_commands.size(); }

  void checkFinished() {
    if (!finished()) {
      report(m_next, "the program ended before this line ran");
    }
  }

 private:
  template <typename Step>
  void guarded(std::size_t index, Step step) {
    try {
      step();
    } catch (const std::exception& error) {
      report(index, QString::fromUtf8(error.what()));
    }
  }

  template <typename Answer, typename Step>
  std::optional<Answer> guardedAnswer(Step step) {
    // The index is taken before the step can advance. The catch branch needs no return value
    // because report does not come back.
    const std::size_t index = m_next;
    try {
      return step();
    } catch (const std::exception& error) {
      report(index, QString::fromUtf8(error.what()));
    }
  }

  [[noreturn]] void report(std::size_t index, const QString& message) {
    // An index past the commands belongs to a failure after the script's end, such as an
    // unexpected message box.
    QString where = "after the last line";
    if (index < m_commands.size()) {
      const UiCommand& command = m_commands[index];
      where = QString("line %1 (%2)").arg(command.line).arg(command.verb);
    }
    QTextStream(stderr) << "ui-script " << where << ": " << message << "\n";
    // _Exit runs no destructors and need not flush open streams, so buffered output is written out
    // first.
    std::fflush(nullptr);
    std::_Exit(kFailureExitCode);
  }

  const UiCommand& current() const { return m_commands[m_next]; }

  // Restarting the clock here gives each waiting command its full time, counted from the moment
  // the previous command was finished or posted.
  void advance() {
    ++m_next;
    m_since.restart();
  }

  void poll() {
    // A posted action that has not begun holds back the next command. The flag drops as the action
    // begins, so polling goes on inside a modal loop it opens.
    if (m_pending) return;
    if (finished()) return watchAfterEnd();
    const UiCommand& command = current();
    if (command.verb == "page") return waitForPage(command.args[0]);
    if (command.verb == "message" || command.verb == "file") return waitForDialog(command.verb);
    if (command.verb == "wait") {
      if (m_since.elapsed() >= command.args[0].toLongLong()) advance();
      return;
    }
    post();
  }

  void waitForPage(const QString& name) {
    QWidget* window = activeWindow();
    if (window && window->objectName() == name) return advance();
    if (m_since.elapsed() > kWaitLimitMs) {
      Fail(QString("page \"%1\" was not shown within 10 s; %2").arg(name, Describe(window)));
    }
  }

  void waitForDialog(const QString& verb) {
    // Only the time limit is checked here. The dialog's interceptor gives the answer and advances,
    // which ends the wait.
    if (m_since.elapsed() > kWaitLimitMs) {
      Fail(QString("no %1 dialog was shown within 10 s; %2")
               .arg(verb == "file" ? "file" : "message box", Describe(activeWindow())));
    }
  }

  // A window left waiting once the script is over would wait forever in an unattended run.
  void watchAfterEnd() {
    QWidget* window = activeWindow();
    // Each change of the active window restarts the clock, so only a window that stays active for
    // more than 10 s fails the run. Having no window does not.
    if (window != m_idleWindow) {
      m_idleWindow = window;
      m_since.restart();
    } else if (window && m_since.elapsed() > kWaitLimitMs) {
      Fail(QString("the script ended, but %1 waits for input").arg(Describe(window)));
    }
  }

  // Actions run from a queued call, not from the timer: an action that opens a modal window
  // runs a nested event loop, and the timer must keep firing inside it.
  void post() {
    // The index must be kept because advance moves m_next before the call runs. Posting command 4
    // leaves m_next at 5, so a message box opened by command 4 is matched against command 5.
    const std::size_t index = m_next;
    m_pending = true;
    advance();
    QMetaObject::invokeMethod(
        this,
        [this, index] {
          // Cleared before perform, which may not return until a modal window closes; the commands
          // for that window must be able to run meanwhile.
          m_pending = false;
          guarded(index, [&] { perform(m_commands[index]); });
        },
        Qt::QueuedConnection);
  }

  void perform(const UiCommand& command) {
    // Handled before the window lookup, since it acts on the host and needs no active page. The
    // first argument is the word select, as the parser has checked, and the rest are shape names.
    if (command.verb == "host") return selectShapes(command.args.mid(1));
    QWidget* window = activeWindow();
    if (!window) Fail("no window is active");
    if (command.verb == "close") {
      window->close();
      return;
    }
    QWidget* control = FindControl(window, command.args[0]);
    // The window found may be a modal one that Qt does not count as active, so it is activated
    // before input is sent.
    if (window != QApplication::activeWindow()) QApplication::setActiveWindow(window);
    if (command.verb == "click") return SendClick(control, ClickPoint(control));
    if (command.verb == "dblclick") return SendDoubleClick(control, ClickPoint(control));
    if (command.verb == "type") return TypeInto(control, command.args[1]);
    if (command.verb == "tab") return ChooseTab(control, command.args[1]);
    if (command.verb == "choose")
      return SelectEntries(control, RowsOfTexts(control, command.args.mid(1)));
    // The parser admits no other verb, so what is left here is select with its index list.
    SelectEntries(control, RowsOfIndexes(command.args[1]));
  }

  static void selectShapes(const QStringList& names) {
    const api::ApplicationPtr app = HostApp();
    if (!app) Fail("no host is connected");
    const api::WindowPtr window = app->ActiveWindow();
    if (!window) Fail("the host has no active window");
    // The names replace the host's selection: it is emptied, then each shape is added. Without
    // names the command only clears it.
    window->DeselectAll();
    const api::PagePtr page = window->Page();
    if (!page && !names.isEmpty()) Fail("the host's active window shows no page");
    for (const QString& name : names) {
      try {
        window->Select(page->Shapes()->ItemByName(name.toStdString()), api::kSelectAdd);
      } catch (const std::exception& error) {
        // Thrown again with the shape's name, so that the report tells which of several names
        // failed.
        Fail(QString("shape \"%1\" cannot be selected: %2").arg(name, error.what()));
      }
    }
  }

  std::int16_t answerMessage(const MessageRequest& request) {
    const QString shown = QString("message \"%1\"").arg(request.text);
    if (finished()) Fail(shown + " was shown");
    const UiCommand& command = current();
    if (command.verb != "message") Fail(shown + " was shown instead");
    if (request.text != command.args[0]) {
      Fail(QString("expected message \"%1\", found \"%2\"").arg(command.args[0], request.text));
    }
    // The position moves only after both text and button fit, so a mismatch is reported against
    // the message line itself.
    const std::int16_t answer = answerCode(command.args[1], request.flags);
    advance();
    return answer;
  }

  QString answerFile() {
    if (finished()) Fail("a file dialog was shown");
    const UiCommand& command = current();
    if (command.verb != "file") Fail("a file dialog was shown instead");
    // A relative path is resolved against the current directory; whether the file exists is not
    // checked.
    const QString path = QFileInfo(command.args[0]).absoluteFilePath();
    advance();
    return path;
  }

  std::vector<UiCommand> m_commands;
  std::size_t m_next = 0;
  bool m_pending = false;
  QTimer m_timer;
  QElapsedTimer m_since;
  // Only compared with the active window, not dereferenced, so it may outlast the window it points
  // to.
  QWidget* m_idleWindow = nullptr;
};

// The script's part of the frame's state.
struct Script {
  std::unique_ptr<Runner> runner;
};

std::unique_ptr<Runner>& runner() {
  return FrameContext::current().part<Script>().runner;
}

}  // namespace

bool UiScript::start(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream(stderr) << "ui-script " << path << ": cannot be read\n";
    return false;
  }
  UiScriptText script = ParseUiScript(QString::fromUtf8(file.readAll()));
  if (!script.error.isEmpty()) {
    QTextStream(stderr) << "ui-script " << path << ", " << script.error << "\n";
    return false;
  }
  runner() = std::make_unique<Runner>(std::move(script.commands));
  return true;
}

bool UiScript::finished() {
  return !runner() || runner()->finished();
}

void UiScript::checkFinished() {
  if (runner()) runner()->checkFinished();
}

}  // namespace dvn::frame
