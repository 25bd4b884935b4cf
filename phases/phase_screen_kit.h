#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/pstring.h"
#include "shell/edit_line.h"
#include "shell/keys.h"
#include "shell/list_arrow.h"
#include "shell/text_format.h"

// Small pieces that the screens and reports of the analysis phases share.
namespace kovra {
class ReportFile;
struct SurveyBlock;

// The closing questionnaire of a phase: text colour 14, cleared screen,
// the title at (20,8), then the yes/no question at (20,12); true for Y.
bool PhaseQuestionnaire(std::string_view title, std::string_view question);

// Each of the lines, with its line end.
void WriteReportLines(ReportFile& report, std::initializer_list<std::string_view> lines);

// The close of the letters: "Sincerely," right-aligned in 70, then a line
// of 20 underscores for the signature right-aligned in 80.
void WriteSignatureLines(ReportFile& report);

// The address block of a letter: the contact's name, company and street,
// then the city, `afterCity`, the state, a blank and the ZIP code.
void WriteContactAddress(ReportFile& report, const SurveyBlock& contact, std::string_view afterCity);

}  // namespace kovra
