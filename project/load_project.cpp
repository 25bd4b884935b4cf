#include <optional>

#include "common/console.h"
#include "common/file_exists.h"
#include "common/record_lock.h"
#include "project/project_file.h"
#include "project/project_operations.h"
#include "shell/keys.h"

namespace kovra {

void LoadProject(ProjectRecord& project, bool& loaded, RecordLock* held) {
  Console& crt = Crt();
  crt.ClrScr();
  if (!FileExists(ProjectFileName)) {
    crt.WriteLn("SORRY...");
    crt.WriteLn("THERE IS NOT AN EXISTING PROJECT DATA FILE.");
    crt.WriteLn("IF YOU WISH TO CREATE ONE, USE \"EDIT\" OPTION.");
    crt.WriteLn();
    PressAnyKey();
    return;
  }
  std::optional<ProjectFile> file = OpenStoredProjects();
  if (!file) return;
  const std::optional<long> position =
      ChooseStoredProject(*file, "*** LOADING A PROJECT ***", "LOAD WHAT NUMBER ? ", project);
  if (!position) return;
  RecordLock own;
  RecordLock& lock = held != nullptr ? *held : own;
  if (!LockProject(lock, *position, "not loaded")) return;
  file->Read(*position, project);  // as it is now that nobody else can save it
  // The slot the project came from is where it is saved again, whatever a
  // damaged record says about itself: saving must never overwrite another
  // project.
  project.RecordNumber = static_cast<std::int16_t>(*position);
  loaded = true;
  file->Close();
  crt.WriteLn();
  crt.WriteLn("PROJECT: " + project.ProjectName.str() + " HAS BEEN LOADED.");
  crt.WriteLn();
  PressAnyKey();
}

}  // namespace kovra
