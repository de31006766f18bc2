#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/io/AtomicFile.h"
#include "host/io/FileError.h"

namespace dvn::io {
namespace {

namespace fs = std::filesystem;

class ReplaceFile : public testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::path(testing::TempDir()) / ("replace-" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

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
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(ReplaceFile, FailedWriteLeavesTheOldFileAndNoTemporary) {
  fs::path path = m_folder / "doc.dvg";
  replaceFile(path.string(), "old");

  // The file size limit makes the write fail, whatever the user's rights.
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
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
  EXPECT_TRUE(fs::is_directory(m_folder));
  EXPECT_EQ(filesInFolder(), 0u);
}

}  // namespace
}  // namespace dvn::io
