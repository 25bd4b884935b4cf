/*
 * A folder is made under a fresh name, filled through AddFile and removed by the destructor. Each
 * path is registered with RemoveAtFatalSignal once it exists and withdrawn before the normal
 * removal. An empty path_ marks a folder that could not be made, and the other methods then do
 * nothing.
 */
#include "common/private_temp_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/terminal_rescue.h"

namespace kovra {
namespace {

// mkdtemp makes the folder with mode 0700 under a name no one else holds.
std::string MakeFolder(const std::string& parent, std::string_view prefix) {
  std::string pattern = parent + "/" + std::string(prefix) + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  return mkdtemp(name.data()) ? std::string(name.data()) : std::string();
}

}  // namespace

PrivateTempFolder::PrivateTempFolder(std::string_view prefix) {
  const char* tmpdir = std::getenv("TMPDIR");
  // A relative TMPDIR is passed over, as its meaning would shift with the working directory. One
  // where no folder can be made falls back to /tmp as well.
  if (tmpdir != nullptr && tmpdir[0] == '/') path_ = MakeFolder(tmpdir, prefix);
  if (path_.empty()) path_ = MakeFolder("/tmp", prefix);
  if (Exists()) RemoveAtFatalSignal(path_);
}

PrivateTempFolder::~PrivateTempFolder() {
  if (!Exists()) return;
  for (const std::string& file : files_) ForgetAtFatalSignal(file);
  ForgetAtFatalSignal(path_);
  // With an error_code, a failed removal does not throw a filesystem error out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string PrivateTempFolder::AddFile(std::string_view name, std::string_view contents) {
  // A slash could lead the name out of the folder.
  if (!Exists() || name.empty() || name.find('/') != std::string_view::npos) return {};
  const std::string path = path_ + "/" + std::string(name);
  // O_EXCL makes a name already present fail rather than overwrite the earlier file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return {};
  files_.push_back(path);
  // Registered before the first byte is written, so a signal during the loop finds the path
  // listed.
  RemoveAtFatalSignal(path);
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t written = ::write(fd, contents.data() + done, contents.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  const bool closed = ::close(fd) == 0;
  if (done != contents.size() || !closed) {
    ::unlink(path.c_str());
    return {};
  }
  return path;
}

}  // namespace kovra
