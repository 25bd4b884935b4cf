#include "project/project_rescue.h"

#include <signal.h>

#include <cerrno>
#include <cstring>

#include "common/rescue_writing.h"
#include "common/terminal_rescue.h"

namespace kovra {
namespace {

// Everything the rescue reads, prepared beforehand as plain data: it runs
// inside a signal handler, where nothing may be allocated.
struct Held {
  const ProjectRecord* project = nullptr;
  volatile sig_atomic_t projectInFile = 0;  // 1: `stored` holds what the file has
  unsigned char stored[sizeof(ProjectRecord)] = {};

  char message[2 * RescuePathRoom + 512] = {};
};
Held g_held;

// The project as a new file of one record, under the first rescue name
// that is free; the path written into `path`.
bool WriteRescueFile(FixedText& path) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(g_held.project);
  for (int folder = 0; folder < RescueFolderCount(); ++folder) {
    for (const std::string_view name : RescueFileNames) {
      char buffer[RescuePathRoom];
      FixedText candidate(buffer, sizeof buffer);
      candidate << RescueFolder(folder) << name;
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

bool ProjectChanged() {
  if (g_held.project == nullptr) return false;
  if (!g_held.projectInFile) return true;
  return std::memcmp(g_held.project, g_held.stored, sizeof(ProjectRecord)) != 0;
}

}  // namespace

void InstallProjectRescue() {
  NoteRescueHomeFolder();
  AddFatalSignalStep(RescueProject);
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

const char* RescueProject(int) {
  if (!ProjectChanged()) return nullptr;
  FixedText message(g_held.message, sizeof g_held.message);
  char buffer[RescuePathRoom];
  FixedText path(buffer, sizeof buffer);
  if (WriteRescueFile(path)) {
    message << "The project in memory was saved in ";
    message.Shown(path.Text()) << ", a project file of one project.\n";
  } else {
    message << "The project in memory could not be saved, in this folder or in the home folder.\n";
  }
  return message.Text();
}

}  // namespace kovra
