/*
 * Starts a new project in the caller's record after a full-file check and a confirming key, then
 * asks for its name until it is long enough. Each early return comes before the record or the
 * loaded flag is touched, so declining leaves both as they were.
 */
#include <string>

#include "common/console.h"
#include "project/project_file.h"
#include "project/project_operations.h"
#include "project/project_record.h"
#include "shell/edit_line.h"
#include "shell/keys.h"

namespace kovra {
namespace {

constexpr std::size_t ShortestProjectName = 10;

void AskProjectName(ProjectRecord& project) {
  Console& crt = Crt();
  for (;;) {
    crt.WriteLn();
    crt.Write("ENTER THE PROJECT NAME:" + std::string(30, '_'));
    // The prompt is 23 characters long, so the field begins at column 24. Write leaves the cursor
    // on the prompt's row, and WhereY finds that row again however far the retries have moved
    // down.
    EditField(24, crt.WhereY(), project.ProjectName, 30);
    if (project.ProjectName.Length() >= ShortestProjectName) return;
    crt.WriteLn("PLEASE ENTER A MORE DESCRIPTIVE NAME FOR THE PROJECT.");
    crt.WriteLn("MUST BE AT LEAST 10 CHARACTERS LONG.");
  }
}

// Said instead of creating a project that could not be saved.
void ShowProjectFileFull() {
  Console& crt = Crt();
  crt.WriteLn("THE PROJECT FILE IS FULL: ITS LAST PROJECT NUMBER, " + std::to_string(LastProjectSlot + 1) +
              ", IS TAKEN.");
  crt.WriteLn("NO NEW PROJECT CAN BE CREATED; A KILLED PROJECT CAN BE LOADED AND REUSED.");
  crt.WriteLn();
  PressAnyKey();
}

}  // namespace

void CreateProject(ProjectRecord& project, bool& loaded) {
  Console& crt = Crt();
  crt.ClrScr();
  if (ProjectFileIsFull()) {
    ShowProjectFileFull();
    return;
  }
  crt.WriteLn("NO PROJECT IS CURRENTLY LOADED. A NEW PROJECT IS ABOUT TO BE CREATED.");
  crt.Write("PRESS [SPACE] TO CONTINUE, ANY OTHER KEY WILL EXIT.");
  bool extended = false;
  const char key = ReadKeyExt(extended);
  // An extended key declines too, even if its code happens to equal that of a space.
  if (extended || key != ' ') return;
  crt.WriteLn();
  crt.WriteLn("RESERVING PROJECT SPACE.");
  NewProjectDefaults(project);
  loaded = true;
  AskProjectName(project);
}

}  // namespace kovra
