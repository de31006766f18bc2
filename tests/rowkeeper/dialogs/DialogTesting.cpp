/*
 * Gives the dialog tests their surroundings and their hands. SetUp points the configuration at a
 * temporary folder, starts an in-process host and catches message boxes, and TearDown undoes this
 * and compares the number of windows. The helpers in between find widgets by object name and act
 * on them with simulated keys and mouse clicks, so that focus changes and signals happen much as
 * they do for a person. They need an active window, which is why showActive comes first.
 */
#include "DialogTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "frame/InputEvents.h"
#include "frame/MessageBox.h"
#include "frame/dvnreg.h"
#include "host/model/Engine.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper::testing {

void DialogTest::SetUp() {
  ASSERT_TRUE(m_config.isValid());
  // Set before the host is created, so that the host reads its profile from the test's folder.
  qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
  LoadTexts();
  app = model::CreateApplication();
  frame::HostApp() = app;
  // Giving an answer keeps the box from opening, which would otherwise stop the test until
  // somebody closed it. The text is kept for takeMessage.
  frame::MessageBox::setInterceptor(
      [this](const frame::MessageRequest& request) -> std::optional<std::int16_t> {
        messages << request.text;
        return frame::kAnswerOk;
      });
  m_windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
}

void DialogTest::TearDown() {
  // The interceptor captures this fixture and must go before the fixture does.
  frame::MessageBox::setInterceptor({});
  frame::HostApp().reset();
  app.reset();
  // Windows handed to deleteLater still exist until this event is delivered, and would be counted
  // as left behind.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList left;
  for (auto* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) left << window->objectName();
  }
  EXPECT_TRUE(left.isEmpty()) << "windows left open: " << left.join(", ").toStdString();
  EXPECT_EQ(QApplication::topLevelWidgets().size(), m_windowsBefore);
}

void DialogTest::useSeparators(const QString& list, const QString& decimal) {
  QDir().mkpath(m_config.filePath("drawvane"));
  QFile profile(m_config.filePath("drawvane/profile.ini"));
  ASSERT_TRUE(profile.open(QIODevice::WriteOnly | QIODevice::Text));
  profile.write(QString("[Intl]\nsList=%1\nsDecimal=%2\n").arg(list, decimal).toUtf8());
  profile.close();
  // The profile is closed first so that its text is on disk when the locale is read. Both holders
  // of the old host are then replaced.
  app = model::CreateApplication({model::ReadUserLocale()});
  frame::HostApp() = app;
}

void DialogTest::addMaster(const QString& name, const std::vector<Row>& rows) {
  CMaster* master = state.AllMasters().Add(name);
  ASSERT_NE(master, nullptr);
  for (const Row& row : rows) {
    // Two masters can share a definition when their row names differ in letter case alone. The
    // fields below are then written again by the later row, except that an empty value leaves the
    // earlier one.
    CPropertyDef* loaded = state.AllPropDefs().Add(row.rowName, master);
    state.AllMasters().AddPropRef(name, loaded, true);
    loaded->Label = row.label;
    loaded->PropType = static_cast<std::int16_t>(row.type);
    if (!row.value.isEmpty()) loaded->setValue(PropertyValue::Text(row.value));
    loaded->Format = row.format;
    loaded->Prompt = row.prompt;
  }
  state.SelectedMasterNames << name;
}

int DialogTest::action(const QString& master, const QString& rowName) {
  const CMaster* found = state.AllMasters().Item(master);
  const CPropertyDef* definition = def(rowName);
  if (!found || !definition) return -1;
  const CPropertyBind* binding = found->Binding(definition);
  return binding ? binding->Action : -1;
}

// Polls every 5 ms from a timer, because a modal dialog runs its own event loop while the click
// that opened it is still waiting. After 5 seconds without the named window it reports a failure
// and closes whichever modal window is up, so that the waiting click can return.
void DialogTest::whenShown(const QString& name, std::function<void(QWidget&)> action) {
  auto* timer = new QTimer;
  auto since = std::make_shared<QElapsedTimer>();
  since->start();
  QObject::connect(timer, &QTimer::timeout, [timer, since, name, action] {
    QWidget* window = QApplication::activeModalWidget();
    const bool shown = window && window->isVisible() && window->objectName() == name;
    if (!shown && since->elapsed() < 5000) return;
    // Stopped before the action runs, since the action may let events through and the timer would
    // fire again.
    timer->stop();
    timer->deleteLater();
    if (shown) return action(*window);
    ADD_FAILURE() << name.toStdString() << " was not shown";
    if (window) window->close();
  });
  timer->start(5);
}

void DialogTest::showActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void DialogTest::typeInto(QWidget& window, const QString& name, const QString& text) {
  auto* box = child<QWidget>(window, name);
  ASSERT_NE(box, nullptr);
  QApplication::setActiveWindow(box->window());
  box->setFocus(Qt::TabFocusReason);
  QWidget* target = box;
  if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) {
    // The keys of an editable combo box belong to its inner line edit.
    target = combo->lineEdit();
  }
  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  // Typing replaces the selected text, but an empty string sends no keys, so Delete has to clear
  // the box.
  if (text.isEmpty()) {
    QTest::keyClick(target, Qt::Key_Delete);
  } else {
    QTest::keyClicks(target, text);
  }
}

void DialogTest::typeAndLeave(QWidget& window, const QString& name, const QString& text) {
  typeInto(window, name, text);
  // Leaving the box sets off the dialog's handling of a finished entry, which typeInto alone does
  // not.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void DialogTest::click(QWidget& window, const QString& name) {
  auto* widget = child<QWidget>(window, name);
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, frame::ClickPoint(widget));
}

void DialogTest::choose(QWidget& window, const QString& name, const QString& text) {
  if (auto* combo = window.findChild<QComboBox*>(name)) {
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setFocus(Qt::MouseFocusReason);
    combo->setCurrentIndex(index);
    // Setting the index from code does not send activated, the signal for a choice made by the
    // user, so it is sent by hand.
    emit combo->activated(index);
    return;
  }
  auto* list = child<QListWidget>(window, name);
  ASSERT_NE(list, nullptr);
  const auto found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  // An item scrolled out of view has no place in the viewport to click. Of several equal texts the
  // first is taken.
  list->scrollToItem(found.first());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(found.first()).center());
}

void DialogTest::chooseTab(QWidget& window, int tab) {
  auto* tabs = child<QTabWidget>(window, "tabAddProp");
  ASSERT_NE(tabs, nullptr);
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                    tabs->tabBar()->tabRect(tab).center());
  ASSERT_EQ(tabs->currentIndex(), tab);
}

}  // namespace dvn::rowkeeper::testing
