/*
 * Writes MODULE.REP, one block of lines for each module that has both a file name and a module
 * name. The modules go out in number order, and their children are listed by name, looked up in
 * the same table.
 */
#include <string>

#include "common/report_file.h"
#include "design/design_reports.h"
#include "design/type_names.h"
#include "project/project_record.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

const std::string NoteIndent(5, ' ');

void WriteModuleEntry(ReportFile& report, const ModuleTable& table, int m) {
  const ModuleRecord& module = table.Module(m);
  report.WriteLine("Module #" + RightAligned(std::to_string(m), 2) +
                   " File Name:" + RightAligned(module.FileName.View(), 8) + ".TKN");
  report.WriteLine("Module Name:" + module.ModuleName.str());
  report.WriteLine("Module Type:" + std::string(ModuleTypeName(module.Type)));
  report.WriteLine("Uses Data Dictionary #" + std::to_string(module.Dictionary));
  report.WriteLine("Child processes:");
  // An empty slot holds 0 and is skipped by the range test. A child without a module name still
  // gets a line, made up of the five blanks alone.
  for (std::uint8_t child : module.Children) {
    // A child number outside 1..40 (a damaged file) names no module.
    if (child >= 1 && child <= ModuleCount) report.WriteLine(NoteIndent + table.Module(child).ModuleName.str());
  }
  report.WriteLine("Module Notes:");
  for (const PString<30>& comment : module.Comments) {
    if (!comment.Empty()) report.WriteLine(NoteIndent + comment.str());
  }
  report.WriteLine();
  report.WriteLine();
}

}  // namespace

void WriteModuleReport(const ModuleTable& table) {
  ReportFile report("MODULE.REP");
  report.WriteLine(RightAligned("Module Documentation Report", 55));
  report.WriteLine();
  for (int m = 1; m <= ModuleCount; ++m) {
    const ModuleRecord& module = table.Module(m);
    // A module left out here can still appear among the children of another one.
    if (!module.FileName.Empty() && !module.ModuleName.Empty()) WriteModuleEntry(report, table, m);
  }
  report.Close();
}

}  // namespace kovra
