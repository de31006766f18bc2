#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <optional>

#include "frame/FrameContext.h"

namespace {

// Every test must close and destroy the windows it opened.
class NoLeakedWindows : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList leaked;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      leaked << widget->metaObject()->className() + QString(" ") + widget->objectName();
    }
    EXPECT_TRUE(leaked.isEmpty()) << "leaked top-level windows: "
                                  << leaked.join(", ").toStdString();
  }
};

// Every test starts with a fresh frame: no host, no event, the separators unread.
class FreshFrameContext : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { m_context.emplace(); }
  void OnTestEnd(const testing::TestInfo&) override { m_context.reset(); }

  std::optional<dvn::frame::FrameContext> m_context;
};

}  // namespace

int main(int argc, char** argv) {
  // Listing the tests at build time runs this program without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("DVN_NO_BROWSER", "1");
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshFrameContext);
  testing::UnitTest::GetInstance()->listeners().Append(new NoLeakedWindows);
  return RUN_ALL_TESTS();
}
