#pragma once
#include <map>
#include <string>
#include <vector>

#include "common/scripted_console.h"

// A whole run of the workbench on the scripted console, as an analyst
// makes it: a new project created and carried through the four analysis
// phases with every report written (the requests for proposals too), the
// design of a menu, a screen form and a report with their module images,
// the design reports, the save, and the quit.
namespace kovra::testing {

using FolderFiles = std::map<std::string, std::string>;

// What the folder holds before the run: the vendor and product files the
// requests for proposals read, a project file with a project already in it,
// and an older copy of every report the run writes anew.
FolderFiles FilesBeforeTheWholeRun();

// One step of the run: its keys (<Down>, <PgDn>, <F3> and <F10> stand
// for those keys), and what they do.
struct WholeRunStep {
  std::string Keys;
  const char* Does;
};
std::vector<WholeRunStep> WholeRunSteps();

// The keys of the run, from the main menu to the quit box's answer, or of
// its first `steps` steps.
void ScriptTheWholeRun(ScriptedBackend& keys, std::size_t steps = static_cast<std::size_t>(-1));

// Every file of the current folder by name.
FolderFiles CurrentFolderFiles();

}  // namespace kovra::testing
