/*
 * Covers the UI script language from both ends: ParseUiScript is called directly on texts, and a
 * sample wizard is started as a separate process that plays a script file against its own pages.
 * The process tests write the script, launch the program offscreen, wait for it and compare exit
 * code and output. Code 0 goes with a line on standard output that lists the states passed and the
 * values entered; code 3 goes with a message on standard error naming the script line.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "frame/UiScript.h"

namespace dvn::frame {
namespace {

TEST(UiScriptText, OneCommandALineWithQuotedArgumentsAndComments) {
  const UiScriptText script = ParseUiScript(
      "# a comment\n"
      "page frmFirst\r\n"
      "\n"
      "type txtSize \"2 in.\"   # typed\n"
      "message \"Line one\\rLine \\\"two\\\"\\n\" ok\n"
      "type txtSize \"\"\n"
      "select lstItems 0,2\n"
      "host select Sheet.1 \"Sheet 2\"\n"
      "close\n");
  ASSERT_TRUE(script.error.isEmpty()) << script.error.toStdString();
  ASSERT_EQ(script.commands.size(), 7u);
  EXPECT_EQ(script.commands[0].line, 2);
  EXPECT_EQ(script.commands[0].args, QStringList{"frmFirst"});
  EXPECT_EQ(script.commands[1].args, (QStringList{"txtSize", "2 in."}));
  EXPECT_EQ(script.commands[2].args, (QStringList{"Line one\rLine \"two\"\n", "ok"}));
  EXPECT_EQ(script.commands[3].args, (QStringList{"txtSize", ""}));
  EXPECT_EQ(script.commands[5].args, (QStringList{"select", "Sheet.1", "Sheet 2"}));
  EXPECT_EQ(script.commands[6].verb, "close");
  EXPECT_EQ(script.commands[6].line, 9);
}

TEST(UiScriptText, ErrorsNameTheLine) {
  struct Case {
    QString text;
    QString error;
  };
  const std::vector<Case> cases = {
      {"page a\npush cmdNext", "line 2: unknown command \"push\""},
      {"click", "line 1: click takes 1 argument(s), found 0"},
      {"\n\ntype txtSize \"open", "line 3: a quoted argument is not closed"},
      {"select lstItems 1,x", "line 1: select needs 0-based indexes such as 0,2 or none"},
      {"message \"Hello\" Maybe", "line 1: message answers OK, Cancel, Yes or No"},
      {"host deselect", "line 1: host knows only: host select SHAPE..."},
      {"wait soon", "line 1: wait needs milliseconds"},
      {"close now", "line 1: close takes 0 argument(s), found 1"},
      {"choose lstItems", "line 1: choose takes at least 2 argument(s), found 1"},
      {"tab tabAddProp", "line 1: tab takes 2 argument(s), found 1"},
  };
  for (const Case& c : cases) {
    const UiScriptText script = ParseUiScript(c.text);
    EXPECT_EQ(script.error, c.error) << c.text.toStdString();
    EXPECT_TRUE(script.commands.empty());
  }
}

// exitCode starts at -1, which no test expects, so a run that had to be killed fails its check.
struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs the sample wizard of this folder with a script, as an unattended run would.
class SampleWizardRun : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // The counter gives each script its own file, so two runs with the same name do not overwrite
  // each other's. The returned process stays owned by the fixture; callers must not delete it.
  // EXPECT is used since ASSERT cannot return from a function that has a result.
  QProcess* start(const QString& script, const QString& name = "Sample", bool onTheBus = false,
                  QStringList extra = {}) {
    const QString path = dir.filePath(name + QString::number(++m_scripts) + ".uis");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
    auto* process = new QProcess;
    m_processes.emplace_back(process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.path());
    // Without the address the check for a running instance goes by the lock file in the runtime
    // folder; the bus test keeps the address to cover the other way.
    if (!onTheBus) env.remove("DBUS_SESSION_BUS_ADDRESS");
    process->setProcessEnvironment(env);
    process->start(SAMPLE_WIZARD, QStringList{"--name", name, "--ui-script", path} + extra);
    return process;
  }

  static Outcome finish(QProcess* process) {
    Outcome outcome;
    // Thirty seconds exceed the 10 s a page command waits, so a page that does not appear is
    // reported by the program itself and not cut off here.
    if (!process->waitForFinished(30000)) {
      process->kill();
      process->waitForFinished();
      return outcome;
    }
    outcome.exitCode = process->exitCode();
    outcome.out = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
    outcome.err = QString::fromUtf8(process->readAllStandardError());
    return outcome;
  }

  Outcome run(const QString& script) { return finish(start(script)); }

  QTemporaryDir dir;

 private:
  int m_scripts = 0;
  // Declared after dir and so destroyed first: a QProcess kills a child that is still running when
  // it goes, and this happens before the folder is removed.
  std::vector<std::unique_ptr<QProcess>> m_processes;
};

TEST_F(SampleWizardRun, DrivesTwoPagesToTheEnd) {
  const Outcome outcome =
      run("page frmFirst\n"
          "type txtSize 2\n"
          "click optColour(1)\n"
          "click cmdNext\n"  // leaving txtSize adds the unit
          "page frmSecond\n"
          "select lstItems 0,2\n"
          "select cmbUnit 1\n"
          "click cmdFinish\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_EQ(outcome.out, "path=1,2,3,13,14 size=2 in. colour=1 items=0,2 unit=1");
}

TEST_F(SampleWizardRun, AnswersMessagesGoesBackAndClosesByTheCloseBox) {
  // Next without a size brings up the message and stays on the page, so the path shows state 2
  // once before 3. The double click picks colour 1 and moves on without cmdNext. Back returns from
  // 3 to 2, and the close box then leads to 12, 13 and 14.
  const Outcome outcome =
      run("page frmFirst\n"
          "click cmdNext\n"
          "message \"Please type a size.\" OK\n"
          "type txtSize 3\n"
          "dblclick optColour(1)\n"
          "page frmSecond\n"
          "click cmdBack\n"
          "page frmFirst\n"
          "close\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_EQ(outcome.out, "path=1,2,3,2,12,13,14 size=3 in. colour=1 items= unit=0");
}

// A dialog a page opens is waited for like a page; tabs and entries are chosen by their texts.
TEST_F(SampleWizardRun, DrivesADialogOfAPageByTabsAndTexts) {
  // The tab command has to come before cmbShape, as a control on a hidden tab is refused. The tags
  // are given as c a but come out as a,c, and the texts Three and mm end up as positions 2 and 1.
  const Outcome outcome =
      run("page frmFirst\n"
          "type txtSize 1\n"
          "click cmdNext\n"
          "page frmSecond\n"
          "click cmdMore\n"
          "page frmMore\n"
          "tab tabMore Shapes\n"
          "choose cmbShape \"Mar 4, 1997\"\n"
          "choose lstTags c a\n"
          "click cmdOK\n"
          "page frmSecond\n"
          "choose lstItems Three\n"
          "choose cmbUnit mm\n"
          "click cmdFinish\n");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
  EXPECT_EQ(outcome.out,
            "path=1,2,3,13,14 size=1 in. colour=0 items=2 unit=1 more=Mar 4, 1997:a,c");
}

TEST_F(SampleWizardRun, FailingLineEndsTheProgramWithItsMessage) {
  struct Case {
    QString script;
    QString message;
  };
  const std::vector<Case> cases = {
      {"page frmFirst\nclick cmdNope\n",
       "ui-script line 2 (click): control \"cmdNope\" not found; the active window is \"frmFirst\" "
       "(Sample)"},
      {"page frmFirst\nclick cmdNext\nmessage \"Type a size.\" OK\n",
       "ui-script line 3 (message): expected message \"Type a size.\", found \"Please type a "
       "size.\""},
      {"page frmFirst\nclick cmdNext\nmessage \"Please type a size.\" Yes\n",
       "ui-script line 3 (message): the message box has no Yes button"},
      {"page frmFirst\nclick cmdNext\nclick cmdCancel\n",
       "ui-script line 3 (click): message \"Please type a size.\" was shown instead"},
      {"page frmFirst\nclick cmdBack\n",
       "ui-script line 2 (click): control \"cmdBack\" is disabled"},
      {"page frmFirst\nclose\npage frmSecond\n",
       "ui-script line 3 (page): the program ended before this line ran"},
      {"page frmFirst\nselect txtSize 1\n",
       "ui-script line 2 (select): control \"txtSize\" is not a list or combo box"},
      {"page frmFirst\ntype txtSize 1\nclick cmdNext\npage frmSecond\nchoose cmbUnit cm\n",
       "ui-script line 5 (choose): \"cmbUnit\" has no entry \"cm\"; it lists: in. | mm"},
      {"page frmFirst\ntype txtSize 1\nclick cmdNext\npage frmSecond\nclick cmdMore\n"
       "page frmMore\nchoose cmbShape Circle\n",
       "ui-script line 7 (choose): control \"cmbShape\" is hidden (on tab \"Shapes\" of "
       "\"tabMore\")"},
      {"page frmFirst\ntype txtSize 1\nclick cmdNext\npage frmSecond\nclick cmdMore\n"
       "page frmMore\ntab tabMore Lines\n",
       "ui-script line 7 (tab): \"tabMore\" has no tab \"Lines\""},
      {"page frmFirst\nchoose txtSize One\n",
       "ui-script line 2 (choose): control \"txtSize\" is not a list or combo box"},
      {"page frmFirst\ntab txtSize 0\n",
       "ui-script line 2 (tab): control \"txtSize\" is not a tab control"},
      {"page frmFirst\nclick cmdCancel\n# ok\nfrobnicate\n",
       "line 4: unknown command \"frobnicate\""},
  };
  for (const Case& c : cases) {
    const Outcome outcome = run(c.script);
    EXPECT_EQ(outcome.exitCode, 3) << c.script.toStdString();
    EXPECT_TRUE(outcome.err.contains(c.message))
        << "expected: " << c.message.toStdString() << "\nstderr: " << outcome.err.toStdString();
  }
}

TEST_F(SampleWizardRun, SelectsShapesInTheHostAsTheUserWould) {
  // The lower-case sheet.1 is accepted for Sheet.1, and the selection is reported in the order the
  // last command names it, Sheet.2 before Sheet.1.
  const Outcome selected =
      finish(start("page frmFirst\nhost select Sheet.2 sheet.1\nhost select Sheet.1\nhost select "
                   "Sheet.2 Sheet.1\n"
                   "click cmdCancel\n",
                   "Host", false, {"--with-host"}));
  EXPECT_EQ(selected.exitCode, 0) << selected.err.toStdString();
  EXPECT_EQ(selected.out,
            "path=1,2,12,13,14 size= colour=0 items= unit=0 selection=Sheet.2,Sheet.1");

  // One unknown shape fails the line, even though Sheet.1 before it can be selected.
  const Outcome missing =
      finish(start("page frmFirst\nhost select Sheet.1 Sheet.9\n", "Host", false, {"--with-host"}));
  EXPECT_EQ(missing.exitCode, 3);
  EXPECT_TRUE(missing.err.contains("ui-script line 2 (host): shape \"Sheet.9\" cannot be selected"))
      << missing.err.toStdString();
}

TEST_F(SampleWizardRun, PageNotShownInTimeNamesWhatIsActive) {
  // The wizard opens frmFirst, so the wait for frmSecond runs its full length and this test takes
  // at least 10 s.
  const Outcome outcome = run("page frmSecond\n");
  EXPECT_EQ(outcome.exitCode, 3);
  EXPECT_TRUE(
      outcome.err.contains("ui-script line 1 (page): page \"frmSecond\" was not shown within "
                           "10 s; the active window is \"frmFirst\" (Sample)"))
      << outcome.err.toStdString();
}

TEST_F(SampleWizardRun, SecondStartAsksAndEndsWithoutAPage) {
  // The wait keeps the first instance alive while the second starts. Its lock must exist by then,
  // or the second could become the instance that holds it and show a page instead of the question.
  QProcess* first = start("page frmFirst\nwait 2000\nclose\n", "Twice");
  // Without a session bus the first instance holds a lock in the runtime folder.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir.filePath("drawvane-Twice.lock")); }));
  const Outcome second =
      finish(start("message \"Sample is already running. Switch to it?\" Yes\n", "Twice"));
  EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
  EXPECT_EQ(second.out, "path= size= colour=0 items= unit=0") << "the second start ran states";
  const Outcome firstOutcome = finish(first);
  EXPECT_EQ(firstOutcome.exitCode, 0) << firstOutcome.err.toStdString();
  EXPECT_EQ(firstOutcome.out, "path=1,2,12,13,14 size= colour=0 items= unit=0");
}

// Run under a private session bus (dbus-run-session) by its own test entry.
TEST_F(SampleWizardRun, SecondStartOnTheSessionBus) {
  // The test itself must be on the same bus as the programs to see the service name appear;
  // started with onTheBus set, they keep the bus address. The answer here is No, and the second
  // start again ends with code 0 and an empty path.
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) GTEST_SKIP() << "no session bus";
  QProcess* first = start("page frmFirst\nwait 2000\nclose\n", "TwiceOnBus", true);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return bus.interface()->isServiceRegistered("org.drawvane.TwiceOnBus").value(); }));
  const Outcome second = finish(
      start("message \"Sample is already running. Switch to it?\" No\n", "TwiceOnBus", true));
  EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
  EXPECT_EQ(second.out, "path= size= colour=0 items= unit=0");
  EXPECT_EQ(finish(first).exitCode, 0);
}

}  // namespace
}  // namespace dvn::frame
