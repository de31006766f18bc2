/*
 * Checks which arguments the host is started with, where its program is looked for, and that
 * Create() gives nothing when it cannot run. The arguments are tested on environments passed in as
 * values. The search uses temporary folders and the real PATH of this process, which each test
 * replaces and puts back at its end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host/bus/proxy/BusLocator.h"

namespace dvn::bus::test {
namespace {

struct Environment {
  const char* display;
  const char* wayland;
  const char* platform;
  bool window;
};

TEST(LocatorTest, StartsTheWindowOnlyWhereThereIsADisplay) {
  // A display of either kind is enough, but the offscreen platform overrides it: ":0" alone gives
  // the window, ":0" with "offscreen" gives --headless.
  const Environment cases[] = {
      {":0", "", "", true}, {"", "wayland-0", "", true},    {":0", "", "xcb", true},
      {"", "", "", false},  {":0", "", "offscreen", false}, {"", "wayland-0", "offscreen", false},
  };
  for (const Environment& env : cases) {
    // Starts empty, so the variables of the machine running the test have no influence.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(env.display));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(env.wayland));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(env.platform));
    const QStringList expected =
        env.window ? QStringList() : QStringList{QStringLiteral("--headless")};
    EXPECT_EQ(HostArguments(environment), expected)
        << env.display << " " << env.wayland << " " << env.platform;
  }
}

// Writes a shell script under the host's name. It needs the execute permission to be started as a
// program.
QString PlaceProgram(const QTemporaryDir& folder, const QByteArray& body = "exit 1") {
  const QString path = QDir(folder.path()).filePath(QStringLiteral("drawvane"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write("#!/bin/sh\n" + body + "\n");
  file.close();
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path;
}

TEST(LocatorTest, FindsTheHostBesideTheProgramBeforeThePath) {
  QTemporaryDir beside;
  QTemporaryDir onPath;
  QTemporaryDir empty;
  const QByteArray savedPath = qgetenv("PATH");
  qputenv("PATH", onPath.path().toLocal8Bit());

  EXPECT_TRUE(HostProgram(empty.path()).isEmpty());
  const QString fromPath = PlaceProgram(onPath);
  EXPECT_EQ(HostProgram(empty.path()), fromPath);
  // The folder beside is still empty here, so the search falls through to PATH; once a program is
  // placed there, it wins.
  EXPECT_EQ(HostProgram(beside.path()), fromPath);
  const QString besideProgram = PlaceProgram(beside);
  EXPECT_EQ(HostProgram(beside.path()), besideProgram);

  // PATH belongs to the whole process, and later tests would otherwise search a deleted folder.
  // The checks above are EXPECTs, so a failed one does not skip this line.
  qputenv("PATH", savedPath);
}

TEST(LocatorTest, CreatesNothingWhenTheHostCannotStart) {
  QTemporaryDir programs;
  const QByteArray savedPath = qgetenv("PATH");
  qputenv("PATH", programs.path().toLocal8Bit());
  EXPECT_FALSE(BusLocator().Create()) << "no host program at all";
  PlaceProgram(programs, "exit 1");
  EXPECT_FALSE(BusLocator().Create()) << "a host program that fails";
  qputenv("PATH", savedPath);
}

}  // namespace
}  // namespace dvn::bus::test
