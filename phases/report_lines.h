#pragma once
#include <initializer_list>
#include <string_view>

// Lines that the reports and letters of the analysis phases share.
namespace kovra {
class ReportFile;
struct SurveyBlock;

// Each of the lines, with its line end.
void WriteReportLines(ReportFile& report, std::initializer_list<std::string_view> lines);

// The close of the letters: "Sincerely," right-aligned in 70, then a line
// of 20 underscores for the signature right-aligned in 80.
void WriteSignatureLines(ReportFile& report);

// The address block of a letter: the contact's name, company and street,
// then the city, `afterCity`, the state, a blank and the ZIP code.
void WriteContactAddress(ReportFile& report, const SurveyBlock& contact, std::string_view afterCity);

}  // namespace kovra
