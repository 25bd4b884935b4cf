/*
 * Writes the letter that puts the gathered user requirements before the client for approval. Date,
 * address block and salutation come first, then the requirements by category, then the signature
 * lines. The project is only read, and the report file is opened, filled from top to bottom and
 * closed in one call.
 */
#include <string>

#include "common/pstring.h"
#include "common/report_file.h"
#include "phases/define_phase.h"
#include "phases/report_lines.h"
#include "phases/requirement_table.h"
#include "project/project_record.h"
#include "shell/status_lines.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

// Indexed by category less one, so the order has to match the category numbers 1 to 3 of the
// requirement table.
constexpr std::string_view CategoryHeadings[RequirementCategories] = {
    "(1) - Operational Requirements.", "(2) - Reporting Requirements.", "(3) - Inquiry Requirements."};

}  // namespace

void WriteDefineReport(const ProjectRecord& project) {
  const SurveyBlock& contact = project.Survey;
  ReportFile report("DEFINE.REP");
  report.WriteLine(RightAligned("STATEMENT OF USER REQUIREMENTS", 60));
  report.WriteLine();
  report.WriteLine("REPORT DATE: " + TodayText());
  report.WriteLine();
  report.WriteLine();
  WriteContactAddress(report, contact, ", ");
  report.WriteLine();
  report.WriteLine();
  report.WriteLine("Mr. / Mrs. / Miss. " + contact.ContactName.str() + ",");
  WriteReportLines(report, {"", "    The following report has been gathered to bring together all of",
                            "functional requirements needed by your business.  These requirements",
                            "will help bring your business closer to reaching its goals, without",
                            "straying from the business mission.", "", "    Submitted for your approval:"});
  // A heading is written even when its category holds no requirement.
  for (int category = 1; category <= RequirementCategories; ++category) {
    report.WriteLine(CategoryHeadings[category - 1]);
    for (int line = 1; line <= RequirementLines; ++line) {
      const PString<30>& requirement = Requirement(project.Requirements, line, category);
      if (!requirement.Empty()) report.WriteLine("   " + requirement.str());
    }
  }
  report.WriteLine("If you have any questions, please call.");
  report.WriteLine();
  WriteSignatureLines(report);
  report.Close();
}

}  // namespace kovra
