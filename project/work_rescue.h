#pragma once
#include <span>
#include <string_view>

#include "common/byte_image.h"
#include "project/project_record.h"

namespace kovra {

// The rescue of the work in memory when the program ends without being
// asked to: a run-time error, a fatal signal, the terminal lost. A changed
// project is written as a project file of that one record, the rescue
// file, in the current folder or, when it cannot be written there, in the
// user's home folder; a design open in a designer is written to its token
// file as leaving the designer would write it (the same two folders). The
// rescue runs inside a signal handler, so everything it needs is prepared
// here beforehand and it writes with open, write and close alone.

// The names the rescue file takes, the first one free: an earlier rescue
// that was not yet loaded back is never written over.
inline constexpr std::string_view RescueFileNames[] = {"KOVRARSC.DBF", "KOVRARS1.DBF", "KOVRARS2.DBF", "KOVRARS3.DBF",
                                                       "KOVRARS4.DBF", "KOVRARS5.DBF", "KOVRARS6.DBF", "KOVRARS7.DBF",
                                                       "KOVRARS8.DBF", "KOVRARS9.DBF"};

// Makes the rescue the step every such end takes first, and notes the home
// folder; called once at start-up.
void InstallWorkRescue();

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

// A design open in a designer, held for the rescue from construction to
// destruction. The designer hands over the token file's bytes as leaving
// would write them whenever the design may have changed. A module without
// a file name has no token file and nothing is rescued.
class DesignRescue {
 public:
  // `what` names the design in the report: "form", "report", "menu".
  DesignRescue(std::string_view tokenFile, std::string_view what);
  ~DesignRescue();
  DesignRescue(const DesignRescue&) = delete;
  DesignRescue& operator=(const DesignRescue&) = delete;

  void Keep(std::string_view tokenFileBytes);
  template <typename Record>
  void KeepRecords(std::span<const Record> records) {
    static_assert(IsByteImage<Record>, "a token file holds the records' bytes");
    Keep(std::string_view(reinterpret_cast<const char*>(records.data()), records.size_bytes()));
  }
  template <typename Record>
  void KeepRecord(const Record& record) {
    KeepRecords(std::span<const Record>(&record, 1));
  }
};

// The rescue itself, as the failing program takes it: writes what is held
// and returns the lines that say where it went (nullptr when nothing was
// held). Safe in a signal handler. Tests call it directly.
const char* RescueWork(int signal);

}  // namespace kovra
