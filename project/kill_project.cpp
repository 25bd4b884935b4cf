#include <optional>

#include "common/console.h"
#include "common/record_lock.h"
#include "project/project_file.h"
#include "project/project_operations.h"
#include "shell/keys.h"
#include "shell/yes_no_prompt.h"

namespace kovra {

void KillProject(ProjectRecord& buffer) {
  std::optional<ProjectFile> stored = OpenStoredProjects();
  if (!stored) return;
  const std::optional<long> position =
      ChooseStoredProject(*stored, "*** DELETING A PROJECT ***", "KILL WHAT NUMBER ? ", buffer);
  if (!position) return;
  // Held until the kill is written or spared.
  RecordLock lock;
  if (!LockProject(lock, *position, "not killed")) return;
  stored->Read(*position, buffer);
  stored->Close();
  Console& crt = Crt();
  crt.WriteLn();
  crt.WriteLn("PROJECT: " + buffer.ProjectName.str() + " HAS BEEN LOADED.");
  crt.WriteLn();
  const bool confirmed = YesNoPrompt("DELETE THIS PROJECT?? ARE YOU SURE (Y/N)? ", AnswerEcho::Silent);
  if (confirmed) {
    NewProjectDefaults(buffer);
    buffer.ProjectName = KilledProjectName;
    buffer.RecordNumber = static_cast<std::int16_t>(*position);
    // Opened for writing only now: a project file that may not be written
    // can still be looked at, and a project spared writes nothing.
    ProjectFile file(ProjectFileName, ProjectFile::Mode::OpenExisting);
    file.Write(*position, buffer);
    file.Close();
  }
  crt.WriteLn();
  crt.WriteLn(confirmed ? "PROJECT HAS BEEN KILLED." : "PROJECT HAS BEEN SPARED.");
  crt.WriteLn();
  PressAnyKey();
}

}  // namespace kovra
