#include "common/file_exists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace kovra {
namespace {

constexpr std::size_t DosNameLength = 12;

}  // namespace

bool FileExists(std::string_view name) {
  const std::string cut(name.substr(0, DosNameLength));
  // O_NONBLOCK: a named pipe must not keep the program waiting for a writer.
  const int fd = ::open(cut.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  const bool isFile = ::fstat(fd, &status) == 0 && !S_ISDIR(status.st_mode);
  ::close(fd);
  return isFile;
}

}  // namespace kovra
