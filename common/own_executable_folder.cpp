/*
 * Resolves the kernel's link to the running binary and cuts the file name off, falling back to the
 * current directory.
 */
#include "common/own_executable_folder.h"

#include <unistd.h>

#include <climits>

namespace kovra {

std::string OwnExecutableFolder() {
  char buffer[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return "./";
  // readlink adds no terminating null, so the length bounds the copy.
  std::string path(buffer, static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace kovra
