/*
 * Asks a titled yes/no question on a cleared screen, and writes recurring letter parts into a
 * report that the caller opens and closes.
 */
#include "phases/phase_screen_kit.h"

#include "common/console.h"
#include "common/report_file.h"
#include "project/project_record.h"
#include "shell/yes_no_prompt.h"

namespace kovra {

bool PhaseQuestionnaire(std::string_view title, std::string_view question) {
  Console& crt = Crt();
  crt.TextColor(14);
  crt.ClrScr();
  crt.WriteAt(20, 8, title);
  return YesNoPromptAt(20, 12, question);
}

void WriteReportLines(ReportFile& report, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) report.WriteLine(line);
}

void WriteSignatureLines(ReportFile& report) {
  // Ten characters in 70 and twenty in 80 both leave 60 blanks, so the two lines start in the same
  // column.
  report.WriteLine(RightAligned("Sincerely,", 70));
  report.WriteLine(RightAligned(std::string(20, '_'), 80));
}

void WriteContactAddress(ReportFile& report, const SurveyBlock& contact, std::string_view afterCity) {
  report.WriteLine(contact.ContactName.View());
  report.WriteLine(contact.ContactCompany.View());
  report.WriteLine(contact.ContactAddress.View());
  // Nothing is put around afterCity, so it must bring its own comma or blank.
  report.WriteLine(contact.ContactCity.str() + std::string(afterCity) + contact.ContactState.str() + " " +
                   contact.ContactZip.str());
}

}  // namespace kovra
