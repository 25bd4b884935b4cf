#include <cctype>
#include <optional>

#include "common/console.h"
#include "common/file_exists.h"
#include "project/project_file.h"
#include "project/project_number_prompt.h"
#include "project/project_operations.h"
#include "shell/keys.h"

namespace kovra {

void KillProject(ProjectRecord& buffer) {
  if (!FileExists(ProjectFileName)) return;
  Console& crt = Crt();
  crt.ClrScr();
  ProjectFile file(ProjectFileName, ProjectFile::Mode::OpenExisting);
  const long count = file.Count();
  if (count == 0) return;
  const std::optional<int> number =
      AskProjectNumber("*** DELETING A PROJECT ***", "KILL WHAT NUMBER ? ", static_cast<int>(count));
  if (!number) return;
  const long position = *number - 1;
  file.Read(position, buffer);
  crt.WriteLn();
  crt.WriteLn("PROJECT: " + buffer.ProjectName.str() + " HAS BEEN LOADED.");
  crt.WriteLn();
  crt.Write("DELETE THIS PROJECT?? ARE YOU SURE (Y/N)? ");
  bool extended = false;
  const char key = ReadKeyExt(extended);
  const bool confirmed = !extended && std::toupper(static_cast<unsigned char>(key)) == 'Y';
  if (confirmed) {
    NewProjectDefaults(buffer);
    buffer.ProjectName = KilledProjectName;
    buffer.RecordNumber = static_cast<std::int16_t>(position);
    file.Write(position, buffer);
  }
  crt.WriteLn();
  crt.WriteLn(confirmed ? "PROJECT HAS BEEN KILLED." : "PROJECT HAS BEEN SPARED.");
  file.Close();
  crt.WriteLn();
  PressAnyKey();
}

}  // namespace kovra
