/*
 * Writes the study phase report to STUDY.REP from the survey and study blocks of a project, as a
 * letter to the survey's contact. It runs straight from top to bottom: address, the request and
 * cost from the survey, then the findings of the study with the evaluation index and the numbered
 * problems, and last the signature lines.
 */
#include <string>

#include "common/report_file.h"
#include "phases/report_lines.h"
#include "phases/study_evaluation_index.h"
#include "phases/study_phase.h"
#include "project/project_record.h"
#include "shell/amount_text.h"
#include "shell/status_lines.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

// Each present problem under its number among the present ones; "NONE."
// when there is none.
void WriteProblems(ReportFile& report, const StudyBlock& study) {
  int number = 0;
  for (const ProblemEntry& entry : study.Problems) {
    // The problem text alone decides: an entry with a cause or an effect but no problem is left
    // out and takes no number.
    if (entry.Problem.Empty()) continue;
    // Counted up before it is printed: if only the first and fourth entries are filled, they
    // appear as (1) and (2).
    report.WriteLine("(" + std::to_string(++number) + "):");
    // The three labels are padded to ten characters each, so their colons stand under one another.
    report.WriteLine("  Problem:" + entry.Problem.str());
    report.WriteLine("    Cause:" + entry.Cause.str());
    report.WriteLine("   Effect:" + entry.Effect.str());
  }
  // Still 0 only when the loop skipped every entry.
  if (number == 0) report.WriteLine("NONE.");
}

}  // namespace

void WriteStudyReport(const ProjectRecord& project) {
  const SurveyBlock& survey = project.Survey;
  const StudyBlock& study = project.Study;
  ReportFile report("STUDY.REP");
  report.WriteLine(RightAligned("Study Phase Report", 53));
  report.WriteLine();
  report.WriteLine();
  report.WriteLine("REPORT DATE: " + TodayText());
  report.WriteLine();
  report.WriteLine();
  WriteContactAddress(report, survey, ", ");
  report.WriteLine();
  report.WriteLine();
  report.WriteLine("Mr. / Mrs. / Miss " + survey.ContactName.str());
  WriteReportLines(report, {"", "    This report is presented to you to keep you up to date with the",
                            "status of your project.", "", "In Brief:"});
  report.WriteLine("   (1) - You had requested:" + survey.Request.str());
  report.WriteLine("   (2) - The estimated cost was set at $" + MoneyText(survey.EstimatedCost));
  WriteReportLines(report, {"", "", "    The following information was gathered after a more in depth",
                            "study into your business policies and procedures.", ""});
  report.WriteLine("Business Mission:" + study.Mission.str());
  report.WriteLine();
  report.WriteLine("Constraints or Deadlines placed on this project: " + study.Deadline.str());
  report.WriteLine();
  // Computed here with the same function as the PIECES editor, so screen and report show the same
  // figure for the same percentages. A sum of 542 gives (542 + 3) / 6 = 90.
  report.WriteLine("The current system's evaluation index:" + std::to_string(EvaluationIndex(study)) + "%");
  report.WriteLine();
  report.WriteLine("The following problems have been found in the current system:");
  report.WriteLine();
  WriteProblems(report, study);
  report.WriteLine();
  report.WriteLine("    If you have any questions, please call.");
  WriteSignatureLines(report);
  report.Close();
}

}  // namespace kovra
