#include <cstdint>

#include "common/console.h"
#include "project/project_file.h"
#include "project/project_operations.h"
#include "shell/keys.h"

namespace kovra {
namespace {

constexpr long NeverSaved = -1;

}  // namespace

void SaveProject(ProjectRecord& project) {
  ProjectFile file(ProjectFileName, ProjectFile::Mode::OpenOrCreate);
  if (project.RecordNumber == NeverSaved) {
    const long position = file.Count();
    // Creating a project refuses a full file; this only guards against a
    // file that grew from outside in the meantime.
    if (position > LastProjectSlot) {
      RuntimeIoError(DosError::DiskWrite, FileAction::Write, file.Name(), "the project file holds no more projects");
    }
    project.RecordNumber = static_cast<std::int16_t>(position);
  }
  Console& crt = Crt();
  crt.ClrScr();
  crt.Write("SAVING " + project.ProjectName.str() + "....");
  file.Write(project.RecordNumber, project);
  file.Close();
  crt.WriteLn("DONE!");
  crt.WriteLn("PROJECT WAS SUCCESSFULLY SAVED.");
  crt.WriteLn();
  PressAnyKey();
}

}  // namespace kovra
