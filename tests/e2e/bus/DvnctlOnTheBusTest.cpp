/*
 * Runs dvnctl as a child process against a live host and checks its exit code, its output and the
 * files it writes. The tests that need a host construct a HostProgram and then wait in
 * AttachWhenServing, because a command sent earlier could find nobody on the bus. The runs go
 * through the Dvnctl helper, which returns an Outcome. The host dies with its object at the end of
 * the test, which is what lets another test expect that no host runs.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <string>
#include <vector>

#include "host/api/Application.h"
#include "host/api/Pages.h"
#include "host/api/Shape.h"
#include "host/api/Shapes.h"
#include "host/api/Window.h"
#include "tests/e2e/bus/HostProgram.h"

namespace dvn::bus::e2e {
namespace {

const QString kSample = QStringLiteral(DVN_SAMPLE_DRAWING);

// The streams stay apart so that a test can parse the results in out and still print err when the
// exit code is wrong.
struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// Blocks until the program ends. An empty folder leaves the child in the test's own working
// directory. The default environment is read afresh at each call, so a PATH changed with qputenv
// beforehand reaches the child.
Outcome Dvnctl(const QStringList& arguments, const QString& folder = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(DVN_DVNCTL_PROGRAM), arguments);
  process.waitForFinished(10000);
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(DvnctlOnTheBusTest, ListsTheShapesOfTheHostsDrawing) {
  HostProgram host({QStringLiteral("--headless"), kSample});
  const api::ApplicationPtr app = HostProgram::AttachWhenServing();
  ASSERT_TRUE(app);
  QStringList expected;
  const api::ShapesPtr shapes = app->ActivePage()->Shapes();
  for (int i = 1; i <= shapes->Count(); ++i) {
    expected.append(QString::fromStdString(shapes->Item(i)->Name()));
  }

  const Outcome run = Dvnctl({QStringLiteral("shapes")});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QStringList listed;
  // Takes the second tab-separated field, so a line "a\tb\tc" yields "b". Skipping empty parts
  // drops the piece after the last newline. The lists are compared in order, so dvnctl must print
  // the shapes in the order of their index.
  for (const QString& line : run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    listed.append(line.section(QLatin1Char('\t'), 1, 1));
  }
  EXPECT_EQ(listed, expected);
}

TEST(DvnctlOnTheBusTest, SaysSoWhenNoHostRuns) {
  const Outcome run = Dvnctl({QStringLiteral("documents")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(QStringLiteral("no Drawvane host is running")))
      << run.err.toStdString();

  // The insertion changes a copy, so only the child loses its bus. With this address the failure
  // comes before any search for a host: the exit code is still 1, but the message differs.
  QProcessEnvironment noBus = QProcessEnvironment::systemEnvironment();
  noBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=/nonexistent"));
  const Outcome busless = Dvnctl({QStringLiteral("documents")}, {}, noBus);
  EXPECT_EQ(busless.exitCode, 1);
  EXPECT_TRUE(busless.err.contains(QStringLiteral("no session bus"))) << busless.err.toStdString();
}

// The host inherits the test's working directory while the commands run in the caller's folder. A
// relative name resolved on the host's side would miss copy.dvg and put the saved files somewhere
// else.
TEST(DvnctlOnTheBusTest, RelativePathsAreTheCallersForEveryCommand) {
  HostProgram host({QStringLiteral("--headless")});
  ASSERT_TRUE(HostProgram::AttachWhenServing());
  QTemporaryDir caller;
  ASSERT_TRUE(QFile::copy(kSample, caller.filePath(QStringLiteral("copy.dvg"))));
  // The order matters: open provides the drawing that save and render then write out.
  const QStringList commands[] = {{QStringLiteral("open"), QStringLiteral("copy.dvg")},
                                  {QStringLiteral("save"), QStringLiteral("saved.dvg")},
                                  {QStringLiteral("render"), QStringLiteral("saved.svg")}};
  for (const QStringList& command : commands) {
    const Outcome run = Dvnctl(command, caller.path());
    EXPECT_EQ(run.exitCode, 0) << command.join(' ').toStdString() << ": " << run.err.toStdString();
  }
  EXPECT_TRUE(QFile::exists(caller.filePath(QStringLiteral("saved.dvg"))));
  EXPECT_TRUE(QFile::exists(caller.filePath(QStringLiteral("saved.svg"))));

  // An add-on works on the host's drawing: it cannot be started on a file.
  const Outcome launched = Dvnctl({QStringLiteral("--file"), QStringLiteral("copy.dvg"),
                                   QStringLiteral("launch"), QStringLiteral("stackwell")},
                                  caller.path());
  // A refused launch exits with 2, whereas a host that cannot be reached gave 1.
  EXPECT_EQ(launched.exitCode, 2);
  EXPECT_TRUE(launched.err.contains(QStringLiteral("takes no --file")))
      << launched.err.toStdString();
}

// A master of an open stencil dropped on the host's drawing stays its instance once the
// drawing is saved, closed and opened again.
TEST(DvnctlOnTheBusTest, ADroppedInstanceKeepsItsMasterInTheSavedDrawing) {
  HostProgram host({QStringLiteral("--headless"), QStringLiteral(DVN_SAMPLE_STENCIL)});
  ASSERT_TRUE(HostProgram::AttachWhenServing());
  QTemporaryDir caller;
  const QString room = QStringLiteral("room.dvg");
  // Uses EXPECT rather than ASSERT because the lambda returns a value and a fatal assertion needs
  // a void function. The output is trimmed so that it can be compared or passed to a later command
  // without its newline.
  const auto ok = [&](const QStringList& command) {
    const Outcome run = Dvnctl(command, caller.path());
    EXPECT_EQ(run.exitCode, 0) << command.join(' ').toStdString() << ": " << run.err.toStdString();
    return run.out.trimmed();
  };
  ok({QStringLiteral("new"), room});
  ok({QStringLiteral("open"), room});
  // What drop prints identifies the new shape. The same text is given to the master command after
  // reopening, so it has to stay valid across the save.
  const QString lamp =
      ok({QStringLiteral("drop"), QStringLiteral("Lamp"), QStringLiteral("2"), QStringLiteral("3"),
          QStringLiteral("--from"), QStringLiteral("sample.dvs")});
  ASSERT_FALSE(lamp.isEmpty());
  ok({QStringLiteral("save")});
  ok({QStringLiteral("close")});
  ok({QStringLiteral("open"), room});
  // The first command asks for the master of that one shape, the second for the masters of the
  // drawing. An exact "Lamp" from the second also shows that the drop brought in no other master.
  EXPECT_EQ(ok({QStringLiteral("master"), lamp}), QStringLiteral("Lamp"));
  EXPECT_EQ(ok({QStringLiteral("masters")}), QStringLiteral("Lamp"));
}

// An add-on on the PATH that writes down the switches it was started with.
class RecordingAddOn {
 public:
  // Keeps the old PATH for the destructor. The script is flushed and closed when the constructor
  // returns, which must happen before anyone can execute it.
  RecordingAddOn() : m_path(qgetenv("PATH")) {
    QFile script(m_folder.filePath(QStringLiteral("recorder")));
    script.open(QIODevice::WriteOnly);
    // The switches go to a temporary name first and are then renamed, so recorder.args is complete
    // from the moment it exists. "$0" is the path of the script, which puts both files in
    // m_folder.
    script.write("#!/bin/sh\necho \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n");
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    qputenv("PATH", m_folder.path().toLocal8Bit() + ':' + m_path);
  }
  ~RecordingAddOn() { qputenv("PATH", m_path); }

  // Polls because launch may return before the add-on has written its record. If ten seconds pass
  // without a file, the open fails and the result is empty, which a comparison with the expected
  // switches reports.
  QString switches() const {
    QFile args(m_folder.filePath(QStringLiteral("recorder.args")));
    const QDeadlineTimer deadline(10000);
    while (!args.exists() && !deadline.hasExpired()) QThread::msleep(10);
    args.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(args.readAll()).trimmed();
  }

 private:
  QByteArray m_path;
  QTemporaryDir m_folder;
};

TEST(DvnctlOnTheBusTest, LaunchesAnAddOnWithTheHostsSwitches) {
  HostProgram host({QStringLiteral("--headless"), kSample});
  const api::ApplicationPtr app = HostProgram::AttachWhenServing();
  ASSERT_TRUE(app);
  const api::ShapePtr shape = app->ActivePage()->Shapes()->Item(2);
  const QString prefix = QStringLiteral("/drawvane=%1 /doc=1 /page=1").arg(app->WindowHandle32());

  // The selection is cleared first in both rounds, so the /shape switch is expected only in the
  // round that selects the shape.
  for (const bool oneSelected : {false, true}) {
    app->ActiveWindow()->DeselectAll();
    if (oneSelected) app->ActiveWindow()->Select(shape, api::kSelectAdd);
    const QString expected =
        oneSelected ? prefix + QStringLiteral(" /shape=") + QString::fromStdString(shape->Name())
                    : prefix;
    // A new folder per round keeps the second round from reading the record of the first.
    const RecordingAddOn addOn;
    const Outcome run = Dvnctl({QStringLiteral("launch"), QStringLiteral("recorder")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(addOn.switches(), expected);
  }
}

TEST(DvnctlOnTheBusTest, LaunchesNothingButAnAddOnByName) {
  HostProgram host({QStringLiteral("--headless"), kSample});
  ASSERT_TRUE(HostProgram::AttachWhenServing());
  // A relative path, an absolute path to an existing program, a text that looks like a switch and
  // an unknown name. Since /bin/true would succeed if it were run, the 2 shows that it was not.
  for (const char* name : {"../recorder", "/bin/true", "--help", "no-such-add-on"}) {
    EXPECT_EQ(Dvnctl({QStringLiteral("launch"), QString::fromLatin1(name)}).exitCode, 2) << name;
  }
}

}  // namespace
}  // namespace dvn::bus::e2e
