/*
 * Lists the filled technical requirements in a report; empty ones use up no number.
 */
#include "phases/tech_requirement_lines.h"

#include <string>

#include "common/report_file.h"

namespace kovra {

void WriteNumberedTechRequirements(ReportFile& report, const TechnicalArea& technical, std::string_view indent) {
  int number = 0;
  for (const PString<30>& requirement : technical.TechRequirements) {
    if (requirement.Empty()) continue;
    // With only the first and third filled, the third is printed as 2.
    report.WriteLine(std::string(indent) + std::to_string(++number) + ") - " + requirement.str());
  }
}

}  // namespace kovra
