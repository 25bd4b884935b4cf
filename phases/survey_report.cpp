/*
 * Writes SURVEY.REP, a letter that answers the contact's request with a scope, a cost and a
 * verdict on feasibility. Fixed sentences are filled in from the survey block, line by line in
 * printed order, and the project itself is not changed.
 */
#include <string>
#include <string_view>

#include "common/report_file.h"
#include "phases/report_lines.h"
#include "phases/survey_phase.h"
#include "phases/survey_scope_words.h"
#include "project/project_record.h"
#include "shell/amount_text.h"
#include "shell/status_lines.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

// The letter's date line: the day name right-aligned in 65, then the date
// ("                    Friday, 3/2/1990").
std::string SurveyDateLine() {
  const std::string today = TodayText();
  const std::size_t comma = today.find(", ");
  // Only the day name is padded, so the date runs on past column 65. For "Friday, 3/2/1990" the
  // comma is at 6: "Friday" gets 59 blanks before it and ", 3/2/1990" follows. TodayText must
  // contain ", ", since otherwise the second substr would throw std::out_of_range.
  return RightAligned(std::string_view(today).substr(0, comma), 65) + today.substr(comma);
}

}  // namespace

void WriteSurveyReport(const ProjectRecord& project) {
  const SurveyBlock& survey = project.Survey;
  ReportFile report("SURVEY.REP");
  report.WriteLine();
  report.WriteLine(SurveyDateLine());
  report.WriteLine();
  report.WriteLine();
  WriteContactAddress(report, survey, ",");
  report.WriteLine();
  report.WriteLine();
  report.WriteLine("Mr. / Mrs. / Miss " + survey.ContactName.str());
  report.WriteLine();
  report.WriteLine("     The following is a brief summary in responce to your request.");
  report.WriteLine();
  report.WriteLine("You had requested: " + survey.Request.str());
  report.WriteLine();
  report.WriteLine("     If you and your committee decide to go ahead with the project, I");
  // The stored number is printed as its word, so 4 ends the sentence with "difficult."
  report.WriteLine("feel that the initial scope of the project will be " +
                   std::string(ScopeWord(survey.ScopeComplexity)) + ".");
  report.WriteLine();
  report.WriteLine("     The estimated total cost of the system should run $" + MoneyText(survey.EstimatedCost) + ".");
  report.WriteLine();
  report.WriteLine("     My personal opinion of the proposed information system is that it");
  // Both verdicts end in a blank because the rest of the sentence follows on the same line.
  report.WriteLine(std::string(survey.Feasible ? "is feasible " : "is not feasible ") +
                   "for your business to make this investment.");
  report.WriteLine();
  report.WriteLine("Please respond as soon as possible.");
  report.WriteLine();
  WriteSignatureLines(report);
  report.Close();
}

}  // namespace kovra
