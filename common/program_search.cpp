/*
 * Walks PATH from left to right, testing each joined path on disk and stopping at the first hit.
 */
#include "common/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace kovra {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat status {};
  // Directories often carry execute permission too, so the file type is tested; stat follows
  // links, so a link to a program counts.
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindProgramOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  const std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = folders.find(':', start);
    const std::string_view folder =
        folders.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::string candidate = folder.empty() ? std::string(".") : std::string(folder);
    candidate += '/';
    candidate += name;
    if (IsExecutableFile(candidate)) return candidate;
    // Tested only after the candidate, so the last entry is tried too: "/a:/b" gives /a, then /b
    // with no colon left.
    if (end == std::string_view::npos) return "";
    start = end + 1;
  }
}

}  // namespace kovra
