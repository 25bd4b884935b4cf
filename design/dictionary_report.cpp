/*
 * Builds the data dictionary report as fixed-column text, one form-feed page for each dictionary.
 * The dictionaries go through one page writer in turn into a single report file, which is closed
 * after the last. A dictionary without named fields still gets its headings.
 */
#include <string>

#include "common/report_file.h"
#include "design/design_reports.h"
#include "design/left_aligned.h"
#include "design/type_names.h"
#include "project/project_record.h"
#include "shell/status_lines.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

// Number, name, type, length, decimals and default value, each under its
// heading.
std::string FieldLine(int number, const DictionaryField& field) {
  // Two digits, two blanks and a name padded to 23 put the type at column 28, under its heading.
  // The type name is not padded here, so the columns after it line up only while the type names
  // share one length.
  return RightAligned(std::to_string(number), 2) + "  " + LeftAligned(field.Name.View(), 23) +
         std::string(ElementTypeName(field.Type)) + "  " + RightAligned(std::to_string(field.Size), 2) +
         std::string(6, ' ') + RightAligned(std::to_string(field.Decimals), 2) + std::string(9, ' ') +
         field.InitialValue.str();
}

void WriteDictionaryPage(ReportFile& report, const DataDictionary& dictionary, int d) {
  report.WriteLine("\f* KOVRA V1.2");
  report.WriteLine("* Data Dictionary / Elements Table Report");
  report.WriteLine("* Report date: " + TodayText());
  report.WriteLine();
  report.WriteLine("Structural Report of UsrData#" + std::to_string(d));
  report.WriteLine();
  report.WriteLine("    FIELD NAME             TYPE       LENGTH   DECIMALS  DEFAULT VALUE");
  report.WriteLine(std::string(74, '='));
  report.WriteLine();
  for (int j = 1; j <= FieldsPerDictionary; ++j) {
    // The number printed is the slot, not a running count: with only fields 1 and 3 named, the
    // lines are numbered 1 and 3.
    const DictionaryField& field = dictionary.Field(d, j);
    if (!field.Name.Empty()) report.WriteLine(FieldLine(j, field));
  }
  report.WriteLine();
}

}  // namespace

void WriteDictionaryReport(const DataDictionary& dictionary) {
  ReportFile report("DATADICT.REP");
  for (int d = 1; d <= DictionaryCount; ++d) WriteDictionaryPage(report, dictionary, d);
  report.Close();
}

}  // namespace kovra
