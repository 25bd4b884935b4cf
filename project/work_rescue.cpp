#include "project/work_rescue.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/terminal_rescue.h"

namespace kovra {
namespace {

constexpr std::size_t PathRoom = 4096;
// Room for the largest token file: a form of 200 tokens of 87 bytes.
constexpr std::size_t DesignRoom = 20000;
constexpr std::size_t MessageRoom = 2 * PathRoom + 512;

// Everything the rescue reads, prepared beforehand as plain data: it runs
// inside a signal handler, where nothing may be allocated.
struct Held {
  char home[PathRoom] = {};  // the home folder with a "/" after it; empty for none

  const ProjectRecord* project = nullptr;
  volatile sig_atomic_t projectInFile = 0;  // 1: `stored` holds what the file has
  unsigned char stored[sizeof(ProjectRecord)] = {};

  char tokenFile[PathRoom] = {};  // empty: no design held
  char what[16] = {};
  // The design's bytes twice over: the one being kept is never the one a
  // signal may be writing.
  unsigned char image[2][DesignRoom] = {};
  std::size_t imageSize[2] = {};
  volatile sig_atomic_t imageShown = -1;  // which of the two is whole; -1: none

  char message[MessageRoom] = {};
};
Held g_held;

// A text put together in a fixed buffer, cut short when it is full.
class FixedText {
 public:
  FixedText(char* buffer, std::size_t room) : buffer_(buffer), room_(room) { buffer_[0] = '\0'; }
  FixedText& operator<<(const char* text) {
    while (*text != '\0' && length_ + 1 < room_) buffer_[length_++] = *text++;
    buffer_[length_] = '\0';
    return *this;
  }
  FixedText& operator<<(std::string_view text) {
    for (const char c : text) {
      if (length_ + 1 >= room_) break;
      buffer_[length_++] = c;
    }
    buffer_[length_] = '\0';
    return *this;
  }
  bool Fits() const { return length_ + 1 < room_; }
  const char* Text() const { return buffer_; }
  std::size_t Length() const { return length_; }

 private:
  char* buffer_;
  std::size_t room_;
  std::size_t length_ = 0;
};

void Copy(char* to, std::size_t room, std::string_view from) {
  const std::size_t n = from.size() < room ? from.size() : room - 1;
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

bool WriteAll(int fd, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Writes the bytes to a file opened with `flags`, to the disk and closed;
// a file that could not be written whole is removed again. The error is in
// `error` when it fails.
bool WriteFile(const char* path, int flags, const unsigned char* bytes, std::size_t size, int& error) {
  const int fd = open(path, flags | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno;
    return false;
  }
  bool whole = WriteAll(fd, bytes, size) && fsync(fd) == 0;
  if (!whole) error = errno;
  if (close(fd) != 0 && whole) {
    error = errno;
    whole = false;
  }
  if (!whole) unlink(path);
  return whole;
}

// The folders the rescue tries, in order: the current one ("") and the
// home folder.
int FolderCount() { return g_held.home[0] != '\0' ? 2 : 1; }
const char* Folder(int k) { return k == 0 ? "" : g_held.home; }

// The project as a new file of one record, under the first rescue name
// that is free; the path written into `path`.
bool WriteRescueFile(FixedText& path) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(g_held.project);
  for (int folder = 0; folder < FolderCount(); ++folder) {
    for (const std::string_view name : RescueFileNames) {
      char buffer[PathRoom];
      FixedText candidate(buffer, sizeof buffer);
      candidate << Folder(folder) << name;
      if (!candidate.Fits()) break;
      int error = 0;
      if (WriteFile(candidate.Text(), O_CREAT | O_EXCL, bytes, sizeof(ProjectRecord), error)) {
        path << candidate.Text();
        return true;
      }
      if (error != EEXIST) break;  // this folder takes no file: the next one
    }
  }
  return false;
}

// The design written over its token file through a temporary file beside
// it, as leaving the designer writes it; the path written into `path`.
bool WriteDesign(FixedText& path) {
  const int shown = g_held.imageShown;
  if (shown < 0) return false;
  for (int folder = 0; folder < FolderCount(); ++folder) {
    char target[PathRoom];
    char temporary[PathRoom];
    FixedText targetPath(target, sizeof target);
    FixedText temporaryPath(temporary, sizeof temporary);
    targetPath << Folder(folder) << g_held.tokenFile;
    temporaryPath << Folder(folder) << g_held.tokenFile << ".rescue";
    if (!temporaryPath.Fits()) continue;
    int error = 0;
    if (!WriteFile(temporary, O_CREAT | O_TRUNC, g_held.image[shown], g_held.imageSize[shown], error)) continue;
    if (rename(temporary, target) == 0) {
      path << target;
      return true;
    }
    unlink(temporary);
  }
  return false;
}

bool ProjectChanged() {
  if (g_held.project == nullptr) return false;
  if (!g_held.projectInFile) return true;
  return std::memcmp(g_held.project, g_held.stored, sizeof(ProjectRecord)) != 0;
}

}  // namespace

void InstallWorkRescue() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  g_held.home[0] = '\0';
  if (home != nullptr && home[0] != '\0' && std::strlen(home) + 2 < PathRoom) {
    FixedText text(g_held.home, PathRoom);
    text << home << "/";
  }
  SetFatalSignalStep(RescueWork);
}

ProjectRescue::ProjectRescue(const ProjectRecord& project) : project_(&project) {
  // Nothing is in memory until a project is loaded or created.
  g_held.projectInFile = 0;
  g_held.project = nullptr;
}

ProjectRescue::~ProjectRescue() {
  g_held.project = nullptr;
  g_held.projectInFile = 0;
}

void ProjectRescue::Stored() {
  g_held.projectInFile = 0;  // a signal meanwhile sees a project in no file: it is written
  g_held.project = project_;
  std::memcpy(g_held.stored, project_, sizeof(ProjectRecord));
  g_held.projectInFile = 1;
}

void ProjectRescue::Created() {
  g_held.projectInFile = 0;
  g_held.project = project_;
}

DesignRescue::DesignRescue(std::string_view tokenFile, std::string_view what) {
  g_held.imageShown = -1;
  Copy(g_held.tokenFile, PathRoom, tokenFile);
  Copy(g_held.what, sizeof g_held.what, what);
}

DesignRescue::~DesignRescue() {
  g_held.imageShown = -1;
  g_held.tokenFile[0] = '\0';
}

void DesignRescue::Keep(std::string_view tokenFileBytes) {
  if (g_held.tokenFile[0] == '\0' || tokenFileBytes.size() > DesignRoom) return;
  const int next = g_held.imageShown == 0 ? 1 : 0;
  std::memcpy(g_held.image[next], tokenFileBytes.data(), tokenFileBytes.size());
  g_held.imageSize[next] = tokenFileBytes.size();
  g_held.imageShown = next;
}

const char* RescueWork(int) {
  FixedText message(g_held.message, sizeof g_held.message);
  if (ProjectChanged()) {
    char buffer[PathRoom];
    FixedText path(buffer, sizeof buffer);
    if (WriteRescueFile(path)) {
      message << "The project in memory was saved in " << path.Text() << ", a project file of one project.\n";
    } else {
      message << "The project in memory could not be saved, in this folder or in the home folder.\n";
    }
  }
  if (g_held.tokenFile[0] != '\0' && g_held.imageShown >= 0) {
    char buffer[PathRoom];
    FixedText path(buffer, sizeof buffer);
    if (WriteDesign(path)) {
      message << "The " << g_held.what << " being designed was saved in " << path.Text() << ".\n";
    } else {
      message << "The " << g_held.what << " being designed could not be saved, in this folder or in the home folder.\n";
    }
  }
  return message.Length() > 0 ? message.Text() : nullptr;
}

}  // namespace kovra
