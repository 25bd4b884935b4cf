/*
 * Reads a whole file under a size limit and returns the content or the reason for refusal in one
 * value. Kind and size are checked on the open descriptor, so they concern the very file that is
 * read.
 */
#include "makepro/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kovra {

SmallFile ReadSmallFile(const std::string& path, std::size_t limit) {
  SmallFile file;
  // O_NONBLOCK: a named pipe must not keep the program waiting for a writer
  // before it is refused; a regular file ignores the flag.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Other failures, such as a denied permission, leave Missing false and are told by Problem.
    file.Missing = errno == ENOENT;
    file.Problem = std::strerror(errno);
    return file;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    file.Problem = "not a regular file";
  } else if (static_cast<std::size_t>(status.st_size) > limit) {
    file.Problem = "larger than " + std::to_string(limit) + " bytes";
  } else {
    // The extra byte reveals a file that grew after fstat: with a limit of 4096, reading 4097
    // bytes means too large.
    std::string bytes(limit + 1, '\0');
    std::size_t got = 0;
    for (;;) {
      const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        file.Problem = std::strerror(errno);
        break;
      }
      // A read may return less than asked, so reading goes on until the end of the file or a full
      // buffer.
      if (n == 0 || (got += static_cast<std::size_t>(n)) == bytes.size()) break;
    }
    if (file.Problem.empty() && got > limit) file.Problem = "larger than " + std::to_string(limit) + " bytes";
    if (file.Problem.empty()) file.Bytes = bytes.substr(0, got);
  }
  close(fd);
  return file;
}

}  // namespace kovra
