/*
 * Writes the recurring parts of reports and letters into a report that the caller has opened; none
 * of these functions closes it, so the caller can go on writing.
 */
#include "phases/report_lines.h"

#include <string>

#include "common/report_file.h"
#include "project/project_record.h"
#include "shell/text_format.h"

namespace kovra {

void WriteReportLines(ReportFile& report, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) report.WriteLine(line);
}

void WriteSignatureLines(ReportFile& report) {
  report.WriteLine(RightAligned("Sincerely,", 70));
  report.WriteLine(RightAligned(std::string(20, '_'), 80));
}

void WriteContactAddress(ReportFile& report, const SurveyBlock& contact, std::string_view afterCity) {
  report.WriteLine(contact.ContactName.View());
  report.WriteLine(contact.ContactCompany.View());
  report.WriteLine(contact.ContactAddress.View());
  // The separator after the city is the caller's choice: passing ", " gives the form "City, State
  // Zip".
  report.WriteLine(contact.ContactCity.str() + std::string(afterCity) + contact.ContactState.str() + " " +
                   contact.ContactZip.str());
}

}  // namespace kovra
