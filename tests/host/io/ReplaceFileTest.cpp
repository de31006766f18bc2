/*
 * Runs replaceFile on real files and checks that a save swaps in the whole new content or leaves
 * the old one. Saves are made to fail through a size limit, an unusable place or a kill, and the
 * folder is then inspected. Since the fixture counts what lies in the folder, a temporary left
 * behind shows up as one entry too many.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "host/io/AtomicFile.h"
#include "host/io/FileError.h"

namespace dvn::io {
namespace {

namespace fs = std::filesystem;

// Gives a test an empty folder named after the process. It is cleared before use too, since a
// killed run with the same id may have left one.
class ReplaceFile : public testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::path(testing::TempDir()) / ("replace-" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // A file that cannot be opened gives an empty text, not an error.
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Counts what lies directly in the folder, a subfolder as one entry.
  std::size_t filesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
  }

  fs::path m_folder;
};

TEST_F(ReplaceFile, ReplacesContentAndKeepsPermissions) {
  fs::path path = m_folder / "doc.dvg";
  replaceFile(path.string(), "old");
  ::chmod(path.c_str(), 0640);
  replaceFile(path.string(), "new");
  EXPECT_EQ(contents(path), "new");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits, so 0100640 compares as 0640.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(ReplaceFile, FailedWriteLeavesTheOldFileAndNoTemporary) {
  fs::path path = m_folder / "doc.dvg";
  replaceFile(path.string(), "old");

  // The file size limit makes the write fail, whatever the user's rights.
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write return an error instead, so this has to come before the limit drops.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // The hard limit stays, so the soft one can be raised again without special rights. The save
  // below asks for 65536 bytes against these 1024.
  small.rlim_cur = 1024;
  ::setrlimit(RLIMIT_FSIZE, &small);
  std::string message;
  try {
    replaceFile(path.string(), std::string(64 * 1024, 'x'));
  } catch (const FileError& error) {
    EXPECT_EQ(error.kind(), FileError::Kind::System);
    message = error.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_NE(message.find("cannot save " + path.string()), std::string::npos) << message;
  EXPECT_EQ(contents(path), "old");
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(ReplaceFile, UnwritablePlacesAreRefusedWithTheReason) {
  const fs::path places[] = {m_folder / "missing" / "doc.dvg", m_folder};
  for (const fs::path& place : places) {
    try {
      replaceFile(place.string(), "x");
      ADD_FAILURE() << "saved to " << place;
    } catch (const FileError& error) {
      std::string message = error.what();
      EXPECT_NE(message.find(place.string() + ": "), std::string::npos) << message;
    }
  }
  // Neither the missing folder nor a temporary may have been made.
  EXPECT_TRUE(fs::is_directory(m_folder));
  EXPECT_EQ(filesInFolder(), 0u);
}

// Saving over /dev/null once replaced it; a FIFO stands in for any file that is not regular.
TEST_F(ReplaceFile, WhatIsNotARegularFileIsNotReplaced) {
  const fs::path fifo = m_folder / "fifo.dvg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  try {
    replaceFile(fifo.string(), "x");
    ADD_FAILURE() << "saved over a FIFO";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "cannot save " + fifo.string() + ": not a regular file");
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(ReplaceFile, ASymbolicLinkStaysAndItsTargetIsReplaced) {
  fs::create_directories(m_folder / "real");
  const fs::path target = m_folder / "real" / "doc.dvg";
  replaceFile(target.string(), "old");
  const fs::path link = m_folder / "link.dvg";
  const fs::path linkToLink = m_folder / "again.dvg";
  // This target is relative to the link's own folder, not to the working directory. The save has
  // to follow the second link through the first to reach it.
  fs::create_symlink("real/doc.dvg", link);
  fs::create_symlink(link, linkToLink);
  replaceFile(linkToLink.string(), "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(linkToLink));
  EXPECT_EQ(contents(target), "new");

  // A link whose target does not exist yet makes the save create that target.
  fs::create_symlink("real/missing.dvg", m_folder / "dangling.dvg");
  replaceFile((m_folder / "dangling.dvg").string(), "made");
  EXPECT_EQ(contents(m_folder / "real" / "missing.dvg"), "made");
}

// A save killed while it wrote leaves its temporary; the next save of that file removes it,
// but not the temporaries of saves still running nor files that only look alike.
TEST_F(ReplaceFile, TheNextSaveRemovesTemporariesOfKilledSaves) {
  // The wait reaps the child, so its id no longer names a process when the save looks. The child
  // leaves by _exit to skip the test's own cleanup.
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const fs::path path = m_folder / "doc.dvg";
  const std::string stale = "doc.dvg.tmp." + std::to_string(dead) + ".0";
  // The parent and this process are both alive, the third name holds no process id, and the fourth
  // belongs to another document.
  const std::string kept[] = {"doc.dvg.tmp." + std::to_string(::getppid()) + ".3",
                              "doc.dvg.tmp." + std::to_string(::getpid()) + ".7",
                              "doc.dvg.tmp.notes", "other.dvg.tmp." + std::to_string(dead) + ".0"};
  std::ofstream(m_folder / stale) << "torn";
  for (const std::string& name : kept) std::ofstream(m_folder / name) << "keep";
  replaceFile(path.string(), "new");
  EXPECT_FALSE(fs::exists(m_folder / stale));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(m_folder / name)) << name;
  EXPECT_EQ(contents(path), "new");
}

// Saves killed at random moments: the file is always one whole version, and the temporaries the
// killed saves left go with the next save.
TEST_F(ReplaceFile, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  const fs::path path = m_folder / "doc.dvg";
  // 1,048,576 letters a against 1,572,864 letters b: length and letter both differ, so a cut or
  // mixed text equals neither.
  const std::string versions[] = {std::string(1 << 20, 'a'), std::string(3 << 19, 'b')};
  replaceFile(path.string(), versions[0]);
  std::mt19937 random(20);
  int torn = 0;
  for (int round = 0; round < 25; ++round) {
    const pid_t saver = ::fork();
    if (saver == 0) {
      // Saves both versions in turn until the kill, which comes after 0 to 20 milliseconds.
      for (unsigned i = 0;; ++i) replaceFile(path.string(), versions[i % 2]);
    }
    ::usleep(std::uniform_int_distribution<unsigned>(0, 20000)(random));
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    const std::string now = contents(path);
    // Counted, because a failing EXPECT_EQ on the texts would print megabytes.
    if (now != versions[0] && now != versions[1]) ++torn;
  }
  EXPECT_EQ(torn, 0);
  replaceFile(path.string(), "last");
  EXPECT_EQ(contents(path), "last");
  EXPECT_EQ(filesInFolder(), 1u);
}

}  // namespace
}  // namespace dvn::io
