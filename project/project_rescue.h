#pragma once
#include <string_view>

#include "project/project_record.h"

namespace kovra {

// The rescue of the project in memory when the program ends without being
// asked to: a run-time error, a fatal signal, the terminal lost. A changed
// project is written as a project file of that one record, the rescue
// file, in the current folder or, when it cannot be written there, in the
// user's home folder. The rescue runs inside a signal handler, so
// everything it needs is prepared here beforehand and it writes with open,
// write and close alone (common/rescue_writing.h).

// The names the rescue file takes, the first one free: an earlier rescue
// that was not yet loaded back is never written over.
inline constexpr std::string_view RescueFileNames[] = {"KOVRARSC.DBF", "KOVRARS1.DBF", "KOVRARS2.DBF", "KOVRARS3.DBF",
                                                       "KOVRARS4.DBF", "KOVRARS5.DBF", "KOVRARS6.DBF", "KOVRARS7.DBF",
                                                       "KOVRARS8.DBF", "KOVRARS9.DBF"};

// Makes the project's rescue a step every such end takes first, and notes
// the home folder; called at start-up.
void InstallProjectRescue();

// The project in memory while the project management menu owns it, held
// for the rescue from construction to destruction. It counts as changed
// when it differs from what the project file held when it was loaded or
// last saved, or, for a project created here, always: it is in no file.
class ProjectRescue {
 public:
  explicit ProjectRescue(const ProjectRecord& project);
  ~ProjectRescue();
  ProjectRescue(const ProjectRescue&) = delete;
  ProjectRescue& operator=(const ProjectRescue&) = delete;

  // The record now holds a project as the project file has it (loaded, or
  // saved just now).
  void Stored();
  // The record now holds a new project, in no file yet.
  void Created();

 private:
  const ProjectRecord* project_;
};

// The project's rescue step: writes the project held when it changed and
// returns the line that says where it went (nullptr when nothing was
// written). Safe in a signal handler. Tests call it directly.
const char* RescueProject(int signal);

}  // namespace kovra
