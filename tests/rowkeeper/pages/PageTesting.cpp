/*
 * Prepares the surroundings for the page tests and acts on pages with simulated mouse clicks and
 * keys. SetUp() creates the folder before pointing the settings at it, and counts the windows
 * last; TearDown() lets go of the host and compares that count. The program reaches the host
 * through the installed locator, so a change of host means replacing the locator and ending the
 * old registration.
 */
#include "PageTesting.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "frame/InputEvents.h"
#include "frame/MessageBox.h"
#include "frame/dvnreg.h"
#include "host/api/Application.h"
#include "host/api/Documents.h"
#include "host/api/Locator.h"
#include "host/model/Engine.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper::testing {
namespace {

// Offers the given host for attaching and never starts one. Given null, it stands for having no
// host at all.
class FixedLocator : public api::Locator {
 public:
  explicit FixedLocator(api::ApplicationPtr host) : m_app(std::move(host)) {}
  api::ApplicationPtr Attach() override { return m_app; }
  api::ApplicationPtr Create() override { return nullptr; }

 private:
  api::ApplicationPtr m_app;
};

}  // namespace

void PageTest::SetUp() {
  qputenv("DVN_NO_BROWSER", "1");
  folder = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(folder->isValid());
  qputenv("XDG_CONFIG_HOME", settingsFolder().toUtf8());
  LoadTexts();
  messages = new Messages;
  freshHost();
  m_windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
}

void PageTest::TearDown() {
  // The installed locator shares ownership of the host, so resetting `app` alone would not release
  // it.
  api::SetLocator(std::make_shared<FixedLocator>(nullptr));
  frame::dwaUnRegisterGIO();
  app.reset();
  delete messages;
  // Objects given to deleteLater() exist until this event is handled and would otherwise still be
  // counted below.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QStringList left;
  for (auto* window : QApplication::topLevelWidgets())
    if (window->isVisible()) left << window->objectName();
  EXPECT_TRUE(left.isEmpty()) << "windows left open: " << left.join(", ").toStdString();
  // Unlike the check above, this also catches windows that were hidden but not destroyed.
  EXPECT_EQ(QApplication::topLevelWidgets().size(), m_windowsBefore);
}

void PageTest::showActive(QWidget& page) {
  page.show();
  QApplication::setActiveWindow(&page);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
}

// A failed ASSERT leaves just this helper; the calling test goes on.
void PageTest::click(QWidget& page, const QString& control) {
  auto* widget = child<QWidget>(page, control);
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, frame::ClickPoint(widget));
}

void PageTest::typeInto(QWidget& page, const QString& box, const QString& text) {
  auto* edit = child<QLineEdit>(page, box);
  ASSERT_NE(edit, nullptr);
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  // Cleared by key press and not by setText(), so the page sees the same edits as from a user.
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

void PageTest::freshHost() {
  app = model::CreateApplication();
  api::SetLocator(std::make_shared<FixedLocator>(app));
  frame::dwaUnRegisterGIO();
}

QString PageTest::picture(QWidget& page) {
  auto* image = page.findChild<QLabel*>("Image1");
  return image ? image->property("picture").toString() : QString();
}

QString PageTest::sampleCopy(bool open, const QString& sample) {
  const QString path = folder->filePath("shapes." + QFileInfo(sample).suffix());
  // QFile::copy() does not overwrite, and an earlier call with the same suffix left a file of this
  // name.
  QFile::remove(path);
  EXPECT_TRUE(QFile::copy(sample, path));
  // The copy inherits the sample's permissions, which may be read-only, while the wizard has to
  // write to it.
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  if (open) app->Documents()->Open(path.toStdString());
  return path;
}

QString PageTest::settingsFolder() const {
  return folder->filePath("config");
}

}  // namespace dvn::rowkeeper::testing
