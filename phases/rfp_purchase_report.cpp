/*
 * Writes the purchaser's summary to its own report file: the date, a salutation to the survey
 * contact, the numbered technical requirements, and four statements on the project that are each
 * affirmed or negated by an assessment flag. It opens and closes the report itself, so a caller
 * needs only the project.
 */
#include <string>

#include "common/report_file.h"
#include "phases/report_lines.h"
#include "phases/rfp.h"
#include "phases/tech_requirement_lines.h"
#include "project/project_record.h"
#include "shell/status_lines.h"
#include "shell/text_format.h"

namespace kovra {

void WritePurchaseReport(const ProjectRecord& project) {
  // The order is tied to the Assessment flags: entry i is the statement that flag i affirms or
  // denies, so neither may be reordered alone.
  static constexpr const char* AssessmentLines[4] = {
      "   operationally feasible for your business.",
      "   technically feasible for your business.",
      "   economically feasible for your business.",
      "   requiring that new equipment be purchased.",
  };
  ReportFile report("PURCHASE.REP");
  report.WriteLine(RightAligned("Purchasers Report of Evaluation / Project Summary.", 25));
  report.WriteLine();
  report.WriteLine("REPORT DATE:" + TodayText());
  report.WriteLine();
  report.WriteLine("Mr. / Mrs. / Miss " + project.Survey.ContactName.str() + ",");
  report.WriteLine();
  report.WriteLine("The following is a summary of the technical requirements in order to implement");
  report.WriteLine("the proposed system.");
  report.WriteLine();
  WriteNumberedTechRequirements(report, project.Technical, "  ");
  report.WriteLine();
  report.WriteLine("The project is: ");
  for (int i = 0; i < 4; ++i) {
    // A clear flag puts six blanks and "not " before the statement, which keeps its own three
    // leading blanks; a set flag leaves the statement as it stands.
    const std::string negation = project.Technical.Assessment[i] ? "" : RightAligned("not ", 10);
    report.WriteLine(negation + AssessmentLines[i]);
  }
  report.WriteLine();
  report.WriteLine("If you have any questions please call.");
  report.WriteLine();
  WriteSignatureLines(report);
  report.Close();
}

}  // namespace kovra
