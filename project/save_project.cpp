#include <cstdint>

#include "common/console.h"
#include "common/record_lock.h"
#include "project/project_file.h"
#include "project/project_operations.h"
#include "shell/keys.h"

namespace kovra {
namespace {

constexpr long NeverSaved = -1;

}  // namespace

bool SaveProject(ProjectRecord& project, RecordLock* held) {
  ProjectFile file(ProjectFileName, ProjectFile::Mode::OpenOrCreate);
  long position = project.RecordNumber;
  if (position == NeverSaved) {
    position = file.Count();
    // Creating a project refuses a full file; this only guards against a
    // file that grew from outside in the meantime.
    if (position > LastProjectSlot) {
      RuntimeIoError(DosError::DiskWrite, FileAction::Write, file.Name(), "the project file holds no more projects");
    }
  }
  // A loaded project's slot is locked already; a new one's is taken now,
  // so that a second workbench appending at the same moment cannot write
  // over it.
  RecordLock own;
  RecordLock& lock = held != nullptr ? *held : own;
  if (!(lock.Held() && lock.Position() == position) && !LockProject(lock, position, "not saved")) return false;
  project.RecordNumber = static_cast<std::int16_t>(position);
  Console& crt = Crt();
  crt.ClrScr();
  crt.Write("SAVING " + project.ProjectName.str() + "....");
  file.Write(project.RecordNumber, project);
  file.Close();
  crt.WriteLn("DONE!");
  crt.WriteLn("PROJECT WAS SUCCESSFULLY SAVED.");
  crt.WriteLn();
  PressAnyKey();
  return true;
}

}  // namespace kovra
