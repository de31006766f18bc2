/*
 * Tests the link between client proxies and a host over a Unix socket: what calls do when the host
 * dies or hangs, how files reach a host that already runs, who may connect, and where the socket
 * files live. Most tests start a host in a separate process and attach to it, so it can be killed
 * or paused without harm to the test. Socket folders are found through XDG_RUNTIME_DIR, which
 * child processes inherit, so a test that changes it must do so before it starts its host.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "host/api/Application.h"
#include "host/api/Cell.h"
#include "host/api/Document.h"
#include "host/api/Documents.h"
#include "host/api/HostError.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/bus/proxy/BusLocator.h"
#include "host/bus/service/BusHost.h"
#include "host/bus/service/SocketDirectory.h"
#include "host/model/Engine.h"
#include "tests/host/bus/TestHost.h"

namespace dvn::bus::test {
namespace {

using api::ErrorCode;

// Turns the expected HostError into its code so that one line can check a call. A call that does
// not throw is recorded as a failure, and the test goes on with Failed. Other exceptions pass
// through.
ErrorCode CodeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const api::HostError& error) {
    return error.code();
  }
  ADD_FAILURE() << "the call succeeded";
  return ErrorCode::Failed;
}

TEST(ConnectionTest, EveryCallFailsAsDisconnectedOnceTheHostDied) {
  HostProcess host({QStringLiteral(DVN_SAMPLE_DRAWING)});
  const api::ApplicationPtr remote = host.attach();
  ASSERT_TRUE(remote);
  // Proxies of several depths are fetched while the host lives, so that each later failure comes
  // from the call itself and not from the way to the object.
  const api::DocumentPtr document = remote->Documents()->Item(1);
  const api::ShapePtr shape = document->Pages()->Item(1)->Shapes()->Item(1);
  const api::CellPtr cell = shape->Cells("Width");

  host.kill();
  EXPECT_EQ(CodeOf([&] { remote->Documents()->Count(); }), ErrorCode::Disconnected);
  EXPECT_EQ(CodeOf([&] { document->Name(); }), ErrorCode::Disconnected);
  EXPECT_EQ(CodeOf([&] { shape->Duplicate(); }), ErrorCode::Disconnected);
  EXPECT_EQ(CodeOf([&] { cell->SetFormula("2"); }), ErrorCode::Disconnected);
  EXPECT_EQ(CodeOf([&] { remote->Activate(); }), ErrorCode::Disconnected);
  // A new locator holds no old link, so this shows that the dead host can no longer be found
  // either.
  EXPECT_FALSE(BusLocator().Attach());
}

TEST(ConnectionTest, ACallToAHungHostFailsAsDisconnected) {
  HostProcess host;
  const api::ApplicationPtr remote = host.attach();
  ASSERT_TRUE(remote);
  const api::DocumentsPtr documents = remote->Documents();
  // Proves that the link works before the host is paused, so the next failure can only come from
  // the pause.
  EXPECT_EQ(documents->Count(), 0);

  host.pause();
  EXPECT_EQ(CodeOf([&] { documents->Count(); }), ErrorCode::Disconnected);
  host.resume();
  EXPECT_EQ(CodeOf([&] { documents->Count(); }), ErrorCode::Disconnected)
      << "a link that timed out once is lost for good, never waited on again";
}

TEST(ConnectionTest, ASecondHostHandsItsFilesToTheFirst) {
  HostProcess first;
  const api::ApplicationPtr remote = first.attach();
  ASSERT_TRUE(remote);

  // The second host is in the test's own process and must notice the first one, which runs in
  // another, when it starts.
  BusHost second(model::CreateApplication());
  QString error;
  EXPECT_EQ(second.start(error), BusHost::Start::OtherHostRuns);
  const QString sample = QStringLiteral(DVN_SAMPLE_DRAWING);
  ASSERT_TRUE(HandFilesToRunningHost({sample}, error)) << error.toStdString();
  // The first host's documents are read through the proxy, which shows that the file was opened
  // there and not here.
  EXPECT_EQ(remote->Documents()->Item(1)->FullName(),
            QFileInfo(sample).absoluteFilePath().toStdString());

  EXPECT_FALSE(HandFilesToRunningHost({QStringLiteral("/nonexistent/drawing.dvg")}, error));
  EXPECT_FALSE(error.isEmpty());
  // The file that could not be opened leaves the earlier document alone and adds none.
  EXPECT_EQ(remote->Documents()->Count(), 1);
}

TEST(ConnectionTest, HandedFilesAreAllTriedAndEachFailureIsTold) {
  HostProcess first;
  const api::ApplicationPtr remote = first.attach();
  ASSERT_TRUE(remote);
  QString error;
  // The good file stands between two bad ones. A count of 1 then shows that the first failure did
  // not stop the rest, and both bad names in the error show that the last did not replace the
  // first.
  EXPECT_FALSE(HandFilesToRunningHost(
      {QStringLiteral("/nonexistent/first.dvg"), QStringLiteral(DVN_SAMPLE_DRAWING),
       QStringLiteral("/nonexistent/last.dvg")},
      error));
  EXPECT_TRUE(error.contains(QStringLiteral("first.dvg"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("last.dvg"))) << error.toStdString();
  EXPECT_EQ(remote->Documents()->Count(), 1);
}

TEST(ConnectionTest, NoHostMeansNothingToAttachTo) {
  // Needs a user without a running host, as nothing here starts or isolates one.
  EXPECT_FALSE(HostIsRunning());
  EXPECT_FALSE(BusLocator().Attach());
  QString error;
  EXPECT_FALSE(HandFilesToRunningHost({QStringLiteral(DVN_SAMPLE_DRAWING)}, error));
}

// Opens the socket's folders to everyone, so that only the host's own check stands in the way.
void OpenToEveryone(const QString& socket) {
  const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  // Each folder gets only the right to be passed through, added to the rights it has. The runtime
  // folder is changed before the loop stops at it; without that variable the walk ends below the
  // root.
  for (QDir folder = QFileInfo(socket).dir(); folder.path() != QDir::rootPath(); folder.cdUp()) {
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFileDevice::ExeOther);
    if (folder.path() == qEnvironmentVariable("XDG_RUNTIME_DIR")) break;
  }
  // Connecting to a Unix socket takes write permission on its file, so others get that here.
  QFile::setPermissions(socket, all);
}

TEST(ConnectionTest, AnotherUsersProcessIsRefused) {
  // Only root can switch to another user, so under other accounts the test is skipped.
  if (::getuid() != 0) GTEST_SKIP() << "needs to run as root to act as another user";
  HostProcess host;
  const api::ApplicationPtr remote = host.attach();
  ASSERT_TRUE(remote);
  QString error;
  const QDir folder(SocketDirectory(error));
  const QStringList sockets = folder.entryList(QDir::System);
  // Exactly one socket means that it belongs to the host started above; QDir::System lists sockets
  // along with other special files.
  ASSERT_EQ(sockets.size(), 1);
  const QString socket = folder.filePath(sockets.at(0));
  OpenToEveryone(socket);

  Child stranger({QStringLiteral("--call-as-nobody"), QStringLiteral("unix:path=") + socket});
  EXPECT_TRUE(stranger.waitForLine("refused"));
  // Refusing the stranger must not cost the rightful client its link.
  EXPECT_NO_THROW(remote->Documents()->Count());
}

TEST(ConnectionTest, TheSocketFolderIsTheUsersAlone) {
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  QString error;
  const QString created = SocketDirectory(error);
  // In Qt's permission bits the two low hex digits stand for group and others, so none of their
  // rights may be set.
  EXPECT_EQ(QFileInfo(created).permissions() & 0x0077, 0) << error.toStdString();

  // A folder that exists but is open to others is refused with an empty path and an error, even
  // though the same call created it a moment ago.
  QFile::setPermissions(
      created, QFileInfo(created).permissions() | QFileDevice::ReadOther | QFileDevice::ExeOther);
  EXPECT_TRUE(SocketDirectory(error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
  qputenv("XDG_RUNTIME_DIR", saved);
}

// Sets XDG_RUNTIME_DIR for the scope: the hosts a test starts inherit it.
class RuntimeFolder {
 public:
  // The old value is saved before the body replaces it, and the destructor puts it back. Declare
  // it before the HostProcess, so that the host starts with the new folder and is gone before the
  // variable changes back.
  explicit RuntimeFolder(const QString& path) : m_saved(qgetenv("XDG_RUNTIME_DIR")) {
    QDir().mkpath(path);
    // What mkpath() creates depends on the umask, so the rights are set outright to the user's
    // alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                    QFileDevice::WriteUser | QFileDevice::ExeUser);
    qputenv("XDG_RUNTIME_DIR", path.toLocal8Bit());
  }
  ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", m_saved); }

 private:
  QByteArray m_saved;
};

TEST(ConnectionTest, AHostServesFromARuntimeFolderTooDeepForASocket) {
  QTemporaryDir base;
  // A socket address on Linux holds 108 bytes of path, so a folder name of 150 characters is too
  // long by itself. The folder then falls back to one under /tmp that carries the user's id.
  const QString deep = base.path() + '/' + QString(150, 'd');
  const RuntimeFolder runtime(deep);
  QString error;
  const QString folder = SocketDirectory(error);
  EXPECT_EQ(folder, QStringLiteral("/tmp/drawvane-%1").arg(::getuid())) << error.toStdString();

  HostProcess host;
  const api::ApplicationPtr remote = host.attach();
  ASSERT_TRUE(remote);
  EXPECT_EQ(remote->Documents()->Count(), 0);
}

// Leaves a socket file that nobody listens on, as a killed host does.
void LeaveSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // Zeroed first, and the copy stops one byte short, so the path always ends in a null byte.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
  // Binding creates the file and closing the descriptor does not remove it. As listen() is never
  // called, a connection to it is refused.
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

qint64 PidOfAnEndedProcess() {
  QProcess ended;
  ended.start(QStringLiteral("true"));
  // Read before the wait, because processId() is 0 once the process has ended. The wait also
  // collects the child, after which the id no longer names a process.
  const qint64 pid = ended.processId();
  ended.waitForFinished();
  return pid;
}

TEST(ConnectionTest, TheNextHostRemovesTheSocketsOfHostsThatAreGone) {
  QTemporaryDir base;
  const RuntimeFolder runtime(base.path());
  QString error;
  const QDir folder(SocketDirectory(error));
  // The two files differ only in the process id in their names: one belongs to an ended process,
  // the other to this test. Nobody listens on either, so keeping the second shows that the host
  // judges by the process and not by the socket.
  const QString stale = folder.filePath(SocketName(PidOfAnEndedProcess()));
  const QString live = folder.filePath(SocketName(QCoreApplication::applicationPid()));
  LeaveSocket(stale);
  LeaveSocket(live);
  ASSERT_TRUE(QFileInfo::exists(stale));

  HostProcess host;
  // A successful attach means that the host is serving, so its clearing of old sockets can be
  // checked now.
  ASSERT_TRUE(host.attach());
  EXPECT_FALSE(QFileInfo::exists(stale));
  EXPECT_TRUE(QFileInfo::exists(live));
}

}  // namespace
}  // namespace dvn::bus::test
