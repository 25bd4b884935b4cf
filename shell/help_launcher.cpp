/*
 * Finds the help viewer and runs it as a child program, clearing the screen first and writing an
 * explanation that waits for a key when the start fails.
 */
#include "shell/help_launcher.h"

#include <unistd.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/own_executable_folder.h"
#include "common/program_search.h"
#include "shell/child_program.h"
#include "shell/help_launch.h"
#include "shell/keys.h"

namespace kovra {

std::string HelpViewerPath() {
  // The name is appended with no separator, so the folder text has to end in a slash already.
  const std::string beside = OwnExecutableFolder() + std::string(HelpViewerProgram);
  // The one beside the workbench counts only when it may be executed; otherwise the PATH is
  // searched.
  if (access(beside.c_str(), X_OK) == 0) return beside;
  const std::string onPath = FindProgramOnPath(HelpViewerProgram);
  // Neither: the one beside the workbench is tried, and its failure shown.
  return onPath.empty() ? beside : onPath;
}

void RunHelpViewer() {
  Console& crt = Crt();
  crt.ClrScr();
  if (!RunChildProgram(HelpViewerPath(), {std::string(HelpLaunchArgument)})) {
    for (std::string_view line :
         {"Sorry, I was not able to execute KOVRAHLP.EXE.", "This may be caused by one of many things:",
          " 1- KOVRAHLP.EXE is not in the current directory of the current drive.",
          " 2- Too many programs in memory. Remove TSR programs (SideKick).",
          " 3- Permission Denied (change file attributes)", ""}) {
      // The empty last string leaves a blank line above the key prompt.
      crt.WriteLn(line);
    }
    PressAnyKey();
  }
}

}  // namespace kovra
