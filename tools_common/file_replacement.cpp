/*
 * Replaces a file in one step: the bytes go to a temporary file, and only after its mode, writing
 * and close have succeeded does rename put it under the final name.
 */
#include "tools_common/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace kovra {

namespace {

std::string Failure(std::string_view what, const std::string& path, int error) {
  return "Not able to " + std::string(what) + " " + path + ": " + std::strerror(error) + ".";
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than asked, so the loop goes on with the rest.
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// The mode a file created the usual way would get.
mode_t NewFileMode() {
  // umask can only be read by setting it, so it is put back at once; a mask of 022 gives 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

std::optional<std::string> ReplaceFileContents(const std::string& path, std::string_view bytes) {
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkstemp(name.data());
  if (fd < 0) return Failure("create", path, errno);
  const std::string temporary(name.data());

  const auto giveUp = [&](std::string_view what, int error) {
    unlink(temporary.c_str());
    return Failure(what, path, error);
  };
  // mkstemp makes the file with mode 0600, which rename would carry over to path.
  if (fchmod(fd, NewFileMode()) != 0 || !WriteAll(fd, bytes)) {
    // close may change errno.
    const int error = errno;
    close(fd);
    return giveUp("write", error);
  }
  if (close(fd) != 0) return giveUp("write", errno);
  if (rename(temporary.c_str(), path.c_str()) != 0) return giveUp("create", errno);
  return std::nullopt;
}

}  // namespace kovra
