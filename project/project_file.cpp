/*
 * Opens, chooses from, locks and measures the project file for the operations that load, kill and
 * create projects. Loading and killing call these in a fixed order: open, choose, lock, and then
 * read the record once more under the lock.
 */
#include "project/project_file.h"

#include <string>

#include "common/console.h"
#include "common/file_exists.h"
#include "project/project_number_prompt.h"
#include "shell/keys.h"
#include "shell/menu_loop.h"

namespace kovra {

std::optional<ProjectFile> OpenStoredProjects() {
  if (!FileExists(ProjectFileName)) return std::nullopt;
  Crt().ClrScr();
  ProjectFile file(ProjectFileName, ProjectFile::Mode::ReadOnly);
  if (file.Count() == 0) return std::nullopt;
  return file;
}

std::optional<long> ChooseStoredProject(const ProjectFile& file, std::string_view title, std::string_view prompt,
                                        ProjectRecord& record) {
  const std::optional<int> number = AskProjectNumber(title, prompt, static_cast<int>(file.Count()));
  if (!number) return std::nullopt;
  const long position = *number - 1;
  // The last slot is 32767, so project 32768 is still accepted and 32769 is refused.
  if (position > LastProjectSlot) {
    Console& crt = Crt();
    crt.WriteLn();
    crt.WriteLn("PROJECT " + std::to_string(*number) + " IS OUT OF REACH: ONLY PROJECTS 1 TO " +
                std::to_string(LastProjectSlot + 1) + " CAN BE USED.");
    crt.WriteLn();
    PressAnyKey();
    return std::nullopt;
  }
  // Read without a lock, so another workbench may still change it; callers read again once
  // LockProject succeeds.
  file.Read(position, record);
  return position;
}

bool LockProject(RecordLock& lock, long position, std::string_view notDone) {
  pid_t holder = 0;
  if (lock.Take(ProjectFileName, position, ProjectFile::RecordSize, holder)) return true;
  const std::string text = "Project " + std::to_string(position + 1) + " is open in another workbench" +
                           HolderText(holder) + ": " + std::string(notDone) + ".";
  ShowRefusal({1, 25, text});
  return false;
}

bool ProjectFileIsFull() {
  // A missing file has room for its first project.
  if (!FileExists(ProjectFileName)) return false;
  // Count is one more than the last position: 32768 records fill slot 32767.
  return ProjectFile(ProjectFileName, ProjectFile::Mode::ReadOnly).Count() > LastProjectSlot;
}

}  // namespace kovra
