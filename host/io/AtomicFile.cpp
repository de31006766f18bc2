#include "host/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/io/FileError.h"

namespace dvn::io {
namespace {

[[noreturn]] void failSave(const std::string& path, int error) {
  throw FileError(FileError::Kind::System, "cannot save " + path + ": " + std::strerror(error));
}

[[noreturn]] void refuseSave(const std::string& path, const char* reason) {
  throw FileError(FileError::Kind::System, "cannot save " + path + ": " + reason);
}

// Where the file's content goes: a symbolic link's target (followed to the end), so that the
// link stays a link. Anything there but a regular file is refused.
std::string targetOf(const std::string& path) {
  std::error_code error;
  std::filesystem::path target = path;
  for (int links = 0; std::filesystem::is_symlink(target, error); ++links) {
    if (links == 40) refuseSave(path, std::strerror(ELOOP));
    std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) failSave(path, error.value());
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  std::filesystem::file_status status = std::filesystem::status(target, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    refuseSave(
        path, std::filesystem::is_directory(status) ? std::strerror(EISDIR) : "not a regular file");
  }
  return target.string();
}

// A temporary of `path` ("NAME.tmp.PID.N") whose process has ended: a save that was killed.
bool staleTemporary(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix)) return false;
  const std::string rest = name.substr(prefix.size());
  const std::size_t dot = rest.find('.');
  if (dot == 0 || dot == std::string::npos || dot + 1 == rest.size()) return false;
  if (rest.find_first_not_of("0123456789.") != std::string::npos) return false;
  if (rest.find('.', dot + 1) != std::string::npos || dot > 9) return false;
  const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dot)));
  return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes what killed saves of `path` left beside it; what cannot be removed stays.
void removeStaleTemporaries(const std::string& path) {
  std::filesystem::path file(path);
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const std::string prefix = file.filename().string() + ".tmp.";
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (staleTemporary(name, prefix) && it->is_regular_file(error)) {
      std::filesystem::remove(it->path(), error);
    }
  }
}

// A temporary file next to `path`, created exclusively; the umask applies to its mode.
int createTemporary(const std::string& path, std::string& tempPath) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(counter++);
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool writeAll(int fd, std::string_view content) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void syncFolderOf(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void replaceFile(const std::string& requested, std::string_view content) {
  const std::string path = targetOf(requested);
  removeStaleTemporaries(path);
  std::string tempPath;
  int fd = createTemporary(path, tempPath);
  if (fd < 0) failSave(path, errno);
  struct stat old {};
  bool ok = (::stat(path.c_str(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0) &&
            writeAll(fd, content) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(tempPath.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(tempPath.c_str());
    failSave(path, error);
  }
  syncFolderOf(path);
}

}  // namespace dvn::io
