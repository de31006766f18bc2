#include "frame/UiScript.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>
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

QString describe(const QWidget* window) {
  if (!window) return "no window is active";
  return QString("the active window is \"%1\" (%2)")
      .arg(window->objectName(), window->windowTitle());
}

QWidget* activeWindow() {
  QWidget* window = QApplication::activeModalWidget();
  return window ? window : QApplication::activeWindow();
}

struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& message) {
  throw ScriptFailure(message.toStdString());
}

std::int16_t answerCode(const QString& button, int flags) {
  const QString name = button.toLower();
  const int kind = flags & 0x0F;
  if (kind == msg::YesNo && name == "yes") return kAnswerYes;
  if (kind == msg::YesNo && name == "no") return kAnswerNo;
  if (kind != msg::YesNo && name == "ok") return kAnswerOk;
  if (kind == msg::OkCancel && name == "cancel") return kAnswerCancel;
  fail(QString("the message box has no %1 button").arg(button));
}

// Plays the script into the program. Every step runs from the event loop and reports its failure
// instead of throwing into it.
class Runner : public QObject {
 public:
  explicit Runner(std::vector<UiCommand> commands) : m_commands(std::move(commands)) {
    m_timer.setInterval(kPollMs);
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
    const std::size_t index = m_next;
    try {
      return step();
    } catch (const std::exception& error) {
      report(index, QString::fromUtf8(error.what()));
    }
  }

  [[noreturn]] void report(std::size_t index, const QString& message) {
    QString where = "after the last line";
    if (index < m_commands.size()) {
      const UiCommand& command = m_commands[index];
      where = QString("line %1 (%2)").arg(command.line).arg(command.verb);
    }
    QTextStream(stderr) << "ui-script " << where << ": " << message << "\n";
    std::fflush(nullptr);
    std::_Exit(kFailureExitCode);
  }

  const UiCommand& current() const { return m_commands[m_next]; }

  void advance() {
    ++m_next;
    m_since.restart();
  }

  void poll() {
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
      fail(QString("page \"%1\" was not shown within 10 s; %2").arg(name, describe(window)));
    }
  }

  void waitForDialog(const QString& verb) {
    if (m_since.elapsed() > kWaitLimitMs) {
      fail(QString("no %1 dialog was shown within 10 s; %2")
               .arg(verb == "file" ? "file" : "message box", describe(activeWindow())));
    }
  }

  // A window left waiting once the script is over would wait forever in an unattended run.
  void watchAfterEnd() {
    QWidget* window = activeWindow();
    if (window != m_idleWindow) {
      m_idleWindow = window;
      m_since.restart();
    } else if (window && m_since.elapsed() > kWaitLimitMs) {
      fail(QString("the script ended, but %1 waits for input").arg(describe(window)));
    }
  }

  // Actions run from a queued call, not from the timer: an action that opens a modal window
  // runs a nested event loop, and the timer must keep firing inside it.
  void post() {
    const std::size_t index = m_next;
    m_pending = true;
    advance();
    QMetaObject::invokeMethod(
        this,
        [this, index] {
          m_pending = false;
          guarded(index, [&] { perform(m_commands[index]); });
        },
        Qt::QueuedConnection);
  }

  void perform(const UiCommand& command) {
    if (command.verb == "host") return selectShapes(command.args.mid(1));
    QWidget* window = activeWindow();
    if (!window) fail("no window is active");
    if (command.verb == "close") return closeWindow(window);
    QWidget* control = findControl(window, command.args[0]);
    if (window != QApplication::activeWindow()) QApplication::setActiveWindow(window);
    if (command.verb == "click") return SendClick(control, ClickPoint(control));
    if (command.verb == "dblclick") return SendDoubleClick(control, ClickPoint(control));
    if (command.verb == "type") return typeInto(control, command.args[1]);
    if (command.verb == "tab") return chooseTab(control, command.args[1]);
    if (command.verb == "choose")
      return selectEntries(control, rowsOfTexts(control, command.args.mid(1)));
    selectEntries(control, rowsOfIndexes(command.args[1]));
  }

  // The tab page a hidden control lies on when another page of its tab control is shown.
  static QString otherTab(const QWidget* control) {
    for (const QWidget* child = control; child && child->parentWidget();
         child = child->parentWidget()) {
      auto* tabs = qobject_cast<const QTabWidget*>(child->parentWidget()->parentWidget());
      const int index = tabs ? tabs->indexOf(const_cast<QWidget*>(child)) : -1;
      if (index >= 0 && index != tabs->currentIndex()) {
        return QString(" (on tab \"%1\" of \"%2\")")
            .arg(tabs->tabText(index).remove('&'), tabs->objectName());
      }
    }
    return QString();
  }

  static QWidget* findControl(QWidget* window, const QString& name) {
    QWidget* control = window->findChild<QWidget*>(name);
    if (!control) fail(QString("control \"%1\" not found; %2").arg(name, describe(window)));
    if (!control->isVisible())
      fail(QString("control \"%1\" is hidden%2").arg(name, otherTab(control)));
    if (!control->isEnabled()) fail(QString("control \"%1\" is disabled").arg(name));
    return control;
  }

  static void closeWindow(QWidget* window) { window->close(); }

  static void typeInto(QWidget* control, const QString& text) {
    control->setFocus(Qt::TabFocusReason);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : control;
    SendKey(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
      SendKey(target, Qt::Key_Delete);
    } else {
      SendText(target, text);
    }
  }

  // A person clicks the tab's label, found by its index or its text without the "&" mnemonic.
  static void chooseTab(QWidget* control, const QString& tab) {
    auto* tabs = qobject_cast<QTabWidget*>(control);
    if (!tabs) fail(QString("control \"%1\" is not a tab control").arg(control->objectName()));
    bool isIndex = false;
    int index = tab.toInt(&isIndex);
    if (!isIndex) {
      index = -1;
      for (int i = 0; i < tabs->count() && index < 0; ++i) {
        if (tabs->tabText(i).remove('&').compare(tab, Qt::CaseInsensitive) == 0) index = i;
      }
    }
    if (index < 0 || index >= tabs->count()) {
      fail(QString("\"%1\" has no tab \"%2\"").arg(tabs->objectName(), tab));
    }
    if (!tabs->isTabEnabled(index)) fail(QString("tab \"%1\" is disabled").arg(tab));
    QTabBar* bar = tabs->tabBar();
    SendClick(bar, bar->tabRect(index).center());
  }

  static QList<int> rowsOfIndexes(const QString& list) {
    QList<int> rows;
    if (list != "none") {
      for (const QString& row : list.split(',')) rows << row.toInt();
    }
    return rows;
  }

  static QStringList entryTexts(QWidget* control) {
    QStringList texts;
    auto* view = qobject_cast<QAbstractItemView*>(control);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    } else if (view && view->model()) {
      const QAbstractItemModel* model = view->model();
      for (int i = 0; i < model->rowCount(view->rootIndex()); ++i) {
        texts << model->index(i, 0, view->rootIndex()).data().toString();
      }
    } else if (!view) {
      fail(QString("control \"%1\" is not a list or combo box").arg(control->objectName()));
    }
    return texts;
  }

  // The first entry of each text, compared exactly.
  static QList<int> rowsOfTexts(QWidget* control, const QStringList& wanted) {
    const QStringList texts = entryTexts(control);
    QList<int> rows;
    for (const QString& text : wanted) {
      const qsizetype row = texts.indexOf(text);
      if (row < 0) {
        fail(QString("\"%1\" has no entry \"%2\"; it lists: %3")
                 .arg(control->objectName(), text, texts.join(" | ")));
      }
      rows << static_cast<int>(row);
    }
    return rows;
  }

  static void selectEntries(QWidget* control, const QList<int>& rows) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) return selectInCombo(combo, rows);
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) return selectInList(view, rows);
    fail(QString("control \"%1\" is not a list or combo box").arg(control->objectName()));
  }

  static void checkRows(const QWidget* control, const QList<int>& rows, int count) {
    for (const int row : rows) {
      if (row >= count) {
        fail(QString("\"%1\" has no entry %2 (%3 entries)")
                 .arg(control->objectName())
                 .arg(row)
                 .arg(count));
      }
    }
  }

  static void selectInCombo(QComboBox* combo, const QList<int>& rows) {
    if (rows.size() > 1) fail("a combo box shows one entry");
    checkRows(combo, rows, combo->count());
    const int row = rows.isEmpty() ? -1 : rows.first();
    combo->setFocus(Qt::MouseFocusReason);  // as a person's click on the box: the focus moves first
    combo->setCurrentIndex(row);
    if (row >= 0) {
      emit combo->activated(row);
      emit combo->textActivated(combo->itemText(row));
    }
  }

  static void selectInList(QAbstractItemView* view, const QList<int>& rows) {
    const QAbstractItemModel* model = view->model();
    checkRows(view, rows, model ? model->rowCount(view->rootIndex()) : 0);
    if (rows.size() > 1 && view->selectionMode() == QAbstractItemView::SingleSelection) {
      fail(QString("\"%1\" selects one entry only").arg(view->objectName()));
    }
    if (rows.isEmpty()) return view->clearSelection();
    view->setFocus(Qt::MouseFocusReason);
    for (qsizetype i = 0; i < rows.size(); ++i) {
      const QModelIndex index = model->index(rows[i], 0, view->rootIndex());
      view->scrollTo(index);
      const Qt::KeyboardModifiers modifiers = i == 0 ? Qt::NoModifier : Qt::ControlModifier;
      SendClick(view->viewport(), view->visualRect(index).center(), modifiers);
    }
  }

  static void selectShapes(const QStringList& names) {
    const api::ApplicationPtr app = HostApp();
    if (!app) fail("no host is connected");
    const api::WindowPtr window = app->ActiveWindow();
    if (!window) fail("the host has no active window");
    window->DeselectAll();
    const api::PagePtr page = window->Page();
    if (!page && !names.isEmpty()) fail("the host's active window shows no page");
    for (const QString& name : names) {
      try {
        window->Select(page->Shapes()->ItemByName(name.toStdString()), api::kSelectAdd);
      } catch (const std::exception& error) {
        fail(QString("shape \"%1\" cannot be selected: %2").arg(name, error.what()));
      }
    }
  }

  std::int16_t answerMessage(const MessageRequest& request) {
    const QString shown = QString("message \"%1\"").arg(request.text);
    if (finished()) fail(shown + " was shown");
    const UiCommand& command = current();
    if (command.verb != "message") fail(shown + " was shown instead");
    if (request.text != command.args[0]) {
      fail(QString("expected message \"%1\", found \"%2\"").arg(command.args[0], request.text));
    }
    const std::int16_t answer = answerCode(command.args[1], request.flags);
    advance();
    return answer;
  }

  QString answerFile() {
    if (finished()) fail("a file dialog was shown");
    const UiCommand& command = current();
    if (command.verb != "file") fail("a file dialog was shown instead");
    const QString path = QFileInfo(command.args[0]).absoluteFilePath();
    advance();
    return path;
  }

  std::vector<UiCommand> m_commands;
  std::size_t m_next = 0;
  bool m_pending = false;
  QTimer m_timer;
  QElapsedTimer m_since;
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
