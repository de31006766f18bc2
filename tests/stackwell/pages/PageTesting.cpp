/*
 * Prepares and checks the surroundings of each page test and acts as the user's mouse and
 * keyboard. Input goes through real Qt events, so a page must be active before focus moves as it
 * would for a user.
 */
#include "PageTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "frame/MessageBox.h"
#include "stackwell/JoinedMessages.h"

namespace dvn::stackwell::testing {

void PageTest::SetUp() {
  qputenv("DVN_NO_BROWSER", "1");
  LoadWizardTexts();
  messages = new Messages;
  m_windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
}

void PageTest::TearDown() {
  delete messages;
  // Widgets released with deleteLater() are destroyed only when this event is delivered; without
  // it they would still be counted below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList left;
  for (auto* window : QApplication::topLevelWidgets())
    if (window->isVisible()) left << window->objectName();
  EXPECT_TRUE(left.isEmpty()) << "windows left open: " << left.join(", ").toStdString();
  // Also catches windows that are hidden but were never destroyed.
  EXPECT_EQ(QApplication::topLevelWidgets().size(), m_windowsBefore);
}

void PageTest::showActive(QWidget& page) {
  page.show();
  QApplication::setActiveWindow(&page);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
}

void PageTest::typeInto(QWidget& page, const QString& box, const QString& text) {
  auto* edit = child<QLineEdit>(page, box);
  ASSERT_NE(edit, nullptr);
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  // Typing an empty text sends no key at all, so the selected text is removed with Delete.
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
}

void PageTest::typeAndLeave(QWidget& page, const QString& box, const QString& text) {
  typeInto(page, box, text);
  // Tab takes the focus away from the box, which is when the pages store its text.
  QTest::keyClick(page.focusWidget(), Qt::Key_Tab);
}

void PageTest::click(QWidget& page, const QString& control) {
  auto* widget = child<QWidget>(page, control);
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton);
}

}  // namespace dvn::stackwell::testing
