/*
 * Starts real host processes and checks how they serve, hand files to one another, fail and end.
 * HostProgram owns the hosts a test starts directly; one started through BusLocator has no such
 * owner and is stopped by KillServingHost, which finds it by its bus name. Environment variables
 * are inherited at the moment a process starts, so they must be set before the line that starts
 * the host they are meant for.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <string>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/bus/Names.h"
#include "host/bus/proxy/BusLocator.h"
#include "host/bus/service/BusHost.h"
#include "host/model/Engine.h"
#include "tests/e2e/bus/HostProgram.h"

namespace dvn::bus::e2e {
namespace {

const QString kSample = QStringLiteral(DVN_SAMPLE_DRAWING);

std::vector<std::string> ShapeNames(api::Application& app) {
  std::vector<std::string> names;
  const api::ShapesPtr shapes = app.ActivePage()->Shapes();
  for (int i = 1; i <= shapes->Count(); ++i) names.push_back(shapes->Item(i)->Name());
  return names;
}

// Opens the sample in an engine inside the test process, which gives the expected names without
// going over the bus.
std::vector<std::string> SampleShapeNames() {
  const api::ApplicationPtr engine = model::CreateApplication();
  engine->Documents()->Open(kSample.toStdString());
  return ShapeNames(*engine);
}

// The host that owns the name, whoever started it.
void KillServingHost(int signal) {
  // The bus knows which process owns the service name. The assertion leaves this function before
  // an invalid reply could turn into a process id for the signal.
  const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(kServiceName);
  ASSERT_TRUE(pid.isValid());
  ::kill(static_cast<pid_t>(pid.value()), signal);
}

// The host was killed: its calls fail as Disconnected as soon as the signal landed.
bool FailsAsDisconnected(api::Application& app) {
  // Calls may still succeed for a moment after the signal, so it asks again for up to five
  // seconds. The first error decides: any code but Disconnected gives false at once.
  const QDeadlineTimer deadline(5000);
  while (!deadline.hasExpired()) {
    try {
      app.Documents()->Count();
    } catch (const api::HostError& error) {
      return error.code() == api::ErrorCode::Disconnected;
    }
    QThread::msleep(10);
  }
  return false;
}

TEST(HostProgramTest, AHeadlessHostServesItsFiles) {
  HostProgram host({QStringLiteral("--headless"), kSample});
  const api::ApplicationPtr app = HostProgram::AttachWhenServing();
  ASSERT_TRUE(app);
  EXPECT_EQ(app->ActiveDocument()->FullName(), QFileInfo(kSample).absoluteFilePath().toStdString());
  EXPECT_EQ(ShapeNames(*app), SampleShapeNames());
}

TEST(HostProgramTest, ASecondHostHandsItsFilesToTheFirstAndEnds) {
  HostProgram first({QStringLiteral("--headless")});
  const api::ApplicationPtr app = HostProgram::AttachWhenServing();
  ASSERT_TRUE(app);
  ASSERT_EQ(app->Documents()->Count(), 0);

  // The relative path must come out as the absolute one in the first host, so the name has to be
  // resolved on the way. The second host ends with 0 because handing over counts as success.
  HostProgram second({QStringLiteral("--headless"), QDir::current().relativeFilePath(kSample)});
  int exitCode = -1;
  ASSERT_TRUE(second.waitForExit(exitCode));
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(app->ActiveDocument()->FullName(), QFileInfo(kSample).absoluteFilePath().toStdString());
}

TEST(HostProgramTest, AHostThatCannotServeEndsAtOnceWithAFailure) {
  QTemporaryDir runtime;
  QDir(runtime.path()).mkdir(QStringLiteral("drawvane"));
  QFile::setPermissions(runtime.filePath(QStringLiteral("drawvane")),
                        QFile::permissions(runtime.path()) | QFileDevice::ReadOther |
                            QFileDevice::ExeOther);  // a socket folder others may enter
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  HostProgram host({QStringLiteral("--headless")});
  // Restored right after the start: the child already has its copy, and the test process goes on
  // with its usual runtime folder.
  qputenv("XDG_RUNTIME_DIR", saved);
  // Starts at 0, the value the test rejects, so only a code really delivered by waitForExit can
  // pass.
  int exitCode = 0;
  ASSERT_TRUE(host.waitForExit(exitCode));
  EXPECT_NE(exitCode, 0);
  EXPECT_FALSE(HostIsRunning());
}

TEST(HostProgramTest, ATerminatedHostLeavesNoNameAndNoSocket) {
  HostProgram host({QStringLiteral("--headless")});
  ASSERT_TRUE(HostProgram::AttachWhenServing());
  // QDir counts sockets as system entries; without that flag the folder would look empty even
  // while a socket is there. The check before terminating shows that there is something to clean
  // up.
  const auto sockets = QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot;
  ASSERT_FALSE(QDir(SocketFolder()).isEmpty(sockets));

  host.terminate();
  int exitCode = -1;
  ASSERT_TRUE(host.waitForExit(exitCode));
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(HostIsRunning());
  EXPECT_TRUE(QDir(SocketFolder()).isEmpty(sockets));
}

TEST(HostProgramTest, TheLocatorStartsAHostAgainAfterOneDied) {
  // The locator starts the host itself, so the program's folder goes on the PATH and the display
  // variables go away before Create is called.
  const QString programs = QFileInfo(QStringLiteral(DVN_HOST_PROGRAM)).absolutePath();
  qputenv("PATH", (programs + QLatin1Char(':') + qEnvironmentVariable("PATH")).toLocal8Bit());
  qunsetenv("DISPLAY");
  qunsetenv("WAYLAND_DISPLAY");

  BusLocator locator;
  // Shows that no host serves yet, so the one that Create returns was started here.
  ASSERT_FALSE(locator.Attach());
  const api::ApplicationPtr first = locator.Create();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Documents()->Count(), 0);

  // SIGKILL leaves the host no chance to clean up, so the second Create has to get past whatever
  // remained. Waiting for the disconnect first makes sure that the old host is gone by then.
  KillServingHost(SIGKILL);
  EXPECT_TRUE(FailsAsDisconnected(*first));
  const api::ApplicationPtr second = locator.Create();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Documents()->Count(), 0);
  // No HostProgram owns this host, so it is ended here.
  KillServingHost(SIGTERM);
}

// A host started with a window hands its files over and asks the running one for its window,
// which a headless host shows when it has a display, and refuses without one.
TEST(HostProgramTest, AHeadlessHostShowsAWindowWhenAHostWithAWindowStarts) {
  struct Case {
    const char* name;
    bool display;
    int exitCode;
  };
  // The first host gets the offscreen platform only in the case with a display, while the second
  // gets it in both. Without a display the request for a window fails and the second exits with 1,
  // yet the first holds the sample's shapes either way: the files are handed over even when the
  // window is refused.
  for (const Case& c : {Case{"WithADisplay", true, 0}, Case{"WithoutADisplay", false, 1}}) {
    SCOPED_TRACE(c.name);
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    if (c.display)
      qputenv("QT_QPA_PLATFORM", "offscreen");
    else
      qunsetenv("QT_QPA_PLATFORM");
    HostProgram first({QStringLiteral("--headless")});
    const api::ApplicationPtr app = HostProgram::AttachWhenServing();
    ASSERT_TRUE(app);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    HostProgram second({kSample});
    int exitCode = -1;
    ASSERT_TRUE(second.waitForExit(exitCode));
    EXPECT_EQ(exitCode, c.exitCode);
    EXPECT_EQ(ShapeNames(*app), SampleShapeNames());
    first.terminate();
    // Waits for the end so that the next round's host finds the name free.
    ASSERT_TRUE(first.waitForExit(exitCode));
  }
}

TEST(HostProgramTest, AHostWithAWindowServesTheSame) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  HostProgram host({kSample});
  const api::ApplicationPtr app = HostProgram::AttachWhenServing();
  ASSERT_TRUE(app);
  EXPECT_EQ(ShapeNames(*app), SampleShapeNames());
  EXPECT_FALSE(app->WindowMinimized());
  EXPECT_NO_THROW(app->RestoreWindow());
  EXPECT_NO_THROW(app->Activate());
}

}  // namespace
}  // namespace dvn::bus::e2e
