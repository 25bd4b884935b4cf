#include "designers/design_rescue.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/rescue_writing.h"
#include "common/terminal_rescue.h"

namespace kovra {
namespace {

// Room for the largest token file: a form of 200 tokens of 87 bytes.
constexpr std::size_t DesignRoom = 20000;

// Everything the rescue reads, prepared beforehand as plain data: it runs
// inside a signal handler, where nothing may be allocated.
struct Held {
  char tokenFile[RescuePathRoom] = {};  // empty: no design held
  char what[16] = {};
  // The design's bytes twice over: the one being kept is never the one a
  // signal may be writing.
  unsigned char image[2][DesignRoom] = {};
  std::size_t imageSize[2] = {};
  volatile sig_atomic_t imageShown = -1;  // which of the two is whole; -1: none

  char message[2 * RescuePathRoom + 512] = {};
};
Held g_held;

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
  for (int folder = 0; folder < RescueFolderCount(); ++folder) {
    char target[RescuePathRoom];
    FixedText targetPath(target, sizeof target);
    targetPath << RescueFolder(folder) << g_held.tokenFile;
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
      char copy[RescuePathRoom];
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

}  // namespace

void InstallDesignRescue() {
  NoteRescueHomeFolder();
  AddFatalSignalStep(RescueDesign);
}

DesignRescue::DesignRescue(std::string_view tokenFile, std::string_view what) {
  g_held.imageShown = -1;
  CopyFixed(g_held.tokenFile, RescuePathRoom, tokenFile);
  CopyFixed(g_held.what, sizeof g_held.what, what);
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

const char* RescueDesign(int) {
  if (g_held.tokenFile[0] == '\0' || g_held.imageShown < 0) return nullptr;
  FixedText message(g_held.message, sizeof g_held.message);
  char buffer[RescuePathRoom];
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
  return message.Text();
}

}  // namespace kovra
