#include <cstdint>
#include <limits>

#include "common/console.h"
#include "common/file_exists.h"
#include "project/project_file.h"
#include "project/project_operations.h"
#include "shell/keys.h"

namespace kovra {
namespace {

constexpr long NeverSaved = -1;
constexpr int DiskWriteError = 101;

}  // namespace

void SaveProject(ProjectRecord& project) {
  ProjectFile file(ProjectFileName,
                   FileExists(ProjectFileName) ? ProjectFile::Mode::OpenExisting : ProjectFile::Mode::CreateNew);
  if (project.RecordNumber == NeverSaved) {
    const long position = file.Count();
    // RecordNumber is 16 bits wide: a slot past its range could not be
    // found again and would wrap onto another project.
    if (position > std::numeric_limits<std::int16_t>::max()) {
      RuntimeIoError(DiskWriteError, FileAction::Write, file.Name(), "the project file holds no more projects");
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
