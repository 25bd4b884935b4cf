#include "project/work_rescue.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/cp437.h"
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
  // A name as the screens show it: every byte its glyph, in UTF-8.
  FixedText& Shown(std::string_view name) {
    for (const unsigned char c : name) {
      char glyph[3];
      const std::size_t n = Cp437GlyphUtf8(c, glyph);
      if (length_ + n + 1 >= room_) break;
      for (std::size_t i = 0; i < n; ++i) buffer_[length_++] = glyph[i];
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

// Writes the bytes to a new file, created under that name by this call
// and never through a link (another user's link of that name makes it
// fail), to the disk and closed; a file that could not be written whole is
// removed again. `like`, when given, is the file it is to replace: the new
// one takes its permission bits, owner and group where the process may.
// The error is in `error` when it fails.
bool WriteNewFile(const char* path, const unsigned char* bytes, std::size_t size, const struct stat* like, int& error) {
  const int fd = open(path, O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno;
    return false;
  }
  if (like != nullptr) {
    if (fchown(fd, like->st_uid, like->st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), like->st_gid) != 0) {
      // The user's own, as any new file.
    }
    fchmod(fd, like->st_mode & 07777);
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

// Flushes the folder of `path` (up to its last "/"): a file created or
// renamed there survives a power loss.
void SyncFolderOf(const char* path) {
  char folder[PathRoom];
  std::size_t slash = 0;
  for (std::size_t i = 0; path[i] != '\0' && i + 1 < PathRoom; ++i) {
    if (path[i] == '/') slash = i + 1;
  }
  if (slash == 0) {
    folder[0] = '.';
    folder[1] = '\0';
  } else {
    std::memcpy(folder, path, slash);
    folder[slash] = '\0';
  }
  const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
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
      if (WriteNewFile(candidate.Text(), bytes, sizeof(ProjectRecord), nullptr, error)) {
        SyncFolderOf(candidate.Text());
        path << candidate.Text();
        return true;
      }
      if (error != EEXIST) break;  // this folder takes no file: the next one
    }
  }
  return false;
}

// The names tried for a rescue copy of the design beside its token file:
// NAME.rescue, then NAME.rescue1 to NAME.rescue9, the first one free.
constexpr const char* RescueCopySuffixes[] = {".rescue",  ".rescue1", ".rescue2", ".rescue3", ".rescue4",
                                              ".rescue5", ".rescue6", ".rescue7", ".rescue8", ".rescue9"};

// The design as leaving the designer writes it: a new file beside the
// token file, renamed over it. A token file the program may not write (a
// read-only one, a link, anything but a plain file) is left as it is, and
// the new file stays beside it under its own name. The path of what holds
// the design goes into `path`; `beside` says it is not the token file.
bool WriteDesign(FixedText& path, bool& beside) {
  const int shown = g_held.imageShown;
  if (shown < 0) return false;
  for (int folder = 0; folder < FolderCount(); ++folder) {
    char target[PathRoom];
    FixedText targetPath(target, sizeof target);
    targetPath << Folder(folder) << g_held.tokenFile;
    if (!targetPath.Fits()) continue;
    struct stat status {};
    const bool exists = lstat(target, &status) == 0;
    bool replace = !exists;
    if (exists && S_ISREG(status.st_mode)) {
      const int probe = open(target, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      replace = probe >= 0;
      if (probe >= 0) close(probe);
    }
    for (const char* suffix : RescueCopySuffixes) {
      char copy[PathRoom];
      FixedText copyPath(copy, sizeof copy);
      copyPath << target << suffix;
      if (!copyPath.Fits()) break;
      int error = 0;
      if (!WriteNewFile(copy, g_held.image[shown], g_held.imageSize[shown], replace && exists ? &status : nullptr,
                        error)) {
        if (error == EEXIST) continue;  // taken, by an earlier rescue or by someone else: the next name
        break;                          // this folder takes no file: the next one
      }
      if (replace && rename(copy, target) == 0) {
        SyncFolderOf(target);
        path << target;
        beside = false;
        return true;
      }
      SyncFolderOf(copy);
      path << copy;
      beside = true;
      return true;
    }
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
      message << "The project in memory was saved in ";
      message.Shown(path.Text()) << ", a project file of one project.\n";
    } else {
      message << "The project in memory could not be saved, in this folder or in the home folder.\n";
    }
  }
  if (g_held.tokenFile[0] != '\0' && g_held.imageShown >= 0) {
    char buffer[PathRoom];
    FixedText path(buffer, sizeof buffer);
    bool beside = false;
    if (WriteDesign(path, beside)) {
      message << "The " << g_held.what << " being designed was saved in ";
      message.Shown(path.Text());
      if (beside) {
        message << ", beside ";
        message.Shown(g_held.tokenFile) << ", which may not be written";
      }
      message << ".\n";
    } else {
      message << "The " << g_held.what << " being designed could not be saved, in this folder or in the home folder.\n";
    }
  }
  return message.Length() > 0 ? message.Text() : nullptr;
}

}  // namespace kovra
