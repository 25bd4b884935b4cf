#pragma once
#include <string_view>

#include "project/project_record.h"

namespace kovra {
class ReportFile;

// The non-empty technical requirements, numbered from 1 over those alone:
// indent, n, ") - ", the text.
void WriteNumberedTechRequirements(ReportFile& report, const TechnicalArea& technical, std::string_view indent);

}  // namespace kovra
