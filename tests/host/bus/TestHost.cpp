/*
 * Runs this test program again as child processes, so that the bus tests face real separate hosts
 * and clients that can be killed, paused or blocked. RunChildMode picks the role from the first
 * argument, and a role reports progress as a line on standard output, which Child::waitForLine
 * reads through a pipe. HostProcess wraps the serving role; its attach waits for the "serving"
 * line before it looks for the host, because an earlier search could find nothing.
 */
#include "tests/host/bus/TestHost.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <cstdio>

#include "host/api/Application.h"
#include "host/api/Constants.h"
#include "host/api/Documents.h"
#include "host/api/Events.h"
#include "host/bus/proxy/BusLocator.h"
#include "host/bus/service/BusHost.h"
#include "host/bus/service/SocketDirectory.h"
#include "host/model/Engine.h"

namespace dvn::bus::test {
namespace {

constexpr int kWaitMs = 5000;
// Longer than kWaitMs, so the child stays blocked throughout a full wait, yet it ends by itself if
// nobody kills it.
constexpr int kBlockSeconds = 30;
constexpr uid_t kNobody = 65534;

class IdleSink : public api::EventSink {
 public:
  void DvnEventProc(std::int16_t, std::int32_t, std::int32_t) override {}
};

void Announce(const char* line) {
  std::printf("%s\n", line);
  // Standard output is a pipe here and so is buffered in blocks; without the flush the line would
  // stay in the child while the parent waits for it.
  std::fflush(stdout);
}

}  // namespace

int ServeHost(const QStringList& files) {
  const api::ApplicationPtr engine = model::CreateApplication();
  // The files are opened before the host starts, so a client finds them from its first call.
  for (const QString& file : files) engine->Documents()->Open(file.toStdString());
  BusHost host(engine);
  QString error;
  if (host.start(error) != BusHost::Start::Serving) {
    std::fprintf(stderr, "host: %s\n", qPrintable(error));
    return 1;
  }
  QObject::connect(&host, &BusHost::busLost, qApp, &QCoreApplication::quit);
  Announce("serving");
  return QCoreApplication::exec();
}

int AdviseAndWait() {
  const api::ApplicationPtr app = BusLocator().Attach();
  if (!app) return 1;
  const api::EventPtr event =
      app->EventList()->AddAdvise(api::kEventActivated, std::make_shared<IdleSink>(), "", "");
  Announce("advised");
  return QCoreApplication::exec();
}

int AdviseAndBlock() {
  const api::ApplicationPtr app = BusLocator().Attach();
  if (!app) return 1;
  const api::EventPtr event =
      app->EventList()->AddAdvise(api::kEventActivated, std::make_shared<IdleSink>(), "", "");
  Announce("advised");
  QThread::sleep(kBlockSeconds);  // never reads what the host sends
  return 0;
}

int CallAsNobody(const QString& address) {
  // The group must change first: once setuid has given up root, setgid is no longer permitted. If
  // either fails, nothing is announced and the exit code is 1.
  if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return 1;
  const QDBusConnection connection =
      QDBusConnection::connectToPeer(address, QStringLiteral("peer"));
  // A peer connection has no bus daemon to route by name, so the service name stays empty.
  const QDBusMessage reply = connection.call(QDBusMessage::createMethodCall(
      QString(), QStringLiteral("/Documents"), QStringLiteral("org.drawvane.Documents"),
      QStringLiteral("Count")));
  // Anything but a proper reply counts as refused, including a connection that never came about.
  Announce(reply.type() == QDBusMessage::ReplyMessage ? "served" : "refused");
  return 0;
}

int RunChildMode(int argc, char** argv) {
  if (argc < 2) return -1;
  const QString mode = QString::fromLocal8Bit(argv[1]);
  QStringList rest;
  for (int i = 2; i < argc; ++i) rest.append(QString::fromLocal8Bit(argv[i]));
  if (mode == QLatin1String("--serve")) return ServeHost(rest);
  if (mode == QLatin1String("--advise")) return AdviseAndWait();
  if (mode == QLatin1String("--advise-and-block")) return AdviseAndBlock();
  if (mode == QLatin1String("--call-as-nobody") && !rest.isEmpty()) return CallAsNobody(rest.at(0));
  return -1;
}

Child::Child(const QStringList& arguments) {
  // Errors go straight to the test's own output, while standard output stays piped for
  // waitForLine.
  m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_process.start(QCoreApplication::applicationFilePath(), arguments);
}

Child::~Child() {
  kill();
}

// Lines that do not match are consumed, so wait for lines in the order the child writes them.
// Buffered lines are read before the state is checked, so a child that wrote the line and exited
// still counts.
bool Child::waitForLine(const QByteArray& line) {
  const QDeadlineTimer deadline(kWaitMs);
  while (!deadline.hasExpired()) {
    if (m_process.canReadLine()) {
      if (m_process.readLine().trimmed() == line) return true;
      continue;
    }
    if (m_process.state() == QProcess::NotRunning) return false;
    m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
  }
  return false;
}

void Child::kill() {
  if (m_process.state() == QProcess::NotRunning) return;
  // SIGKILL also ends a stopped child, so a paused one need not be resumed first.
  m_process.kill();
  m_process.waitForFinished(kWaitMs);
}

void Child::pause() {
  // Without a running process the id is 0, and signalling 0 would stop the test's own process
  // group.
  if (m_process.state() == QProcess::Running)
    ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP);
}

void Child::resume() {
  if (m_process.state() == QProcess::Running)
    ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT);
}

HostProcess::HostProcess(const QStringList& files)
    : m_child(QStringList{QStringLiteral("--serve")} + files) {}

std::string HostProcess::socketAddress() const {
  QString error;
  return "unix:path=" + QDir(SocketDirectory(error))
                            .filePath(QStringLiteral("host-%1").arg(m_child.pid()))
                            .toStdString();
}

// The expectations do not end the test, so a caller can still receive a null handle.
api::ApplicationPtr HostProcess::attach() {
  EXPECT_TRUE(m_child.waitForLine("serving")) << "the host did not start serving";
  api::ApplicationPtr app = BusLocator().Attach();
  EXPECT_TRUE(app) << "no host to attach to";
  return app;
}

bool WaitFor(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(kWaitMs);
  // The condition is tested before the deadline, so a result that arrives during the last pause
  // still counts.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

}  // namespace dvn::bus::test
