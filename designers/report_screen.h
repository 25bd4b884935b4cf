#pragma once

#include "designers/report_token.h"
#include "project/data_dictionary.h"

namespace kovra {

// The report designer's screen: the page frame as the generated report
// shows it (date, time, page number, the two name lines, the rules) with
// the command legend, white on black.
void DrawReportCommandScreen();

// The design on that screen: the two names, and for every column in use
// its number, heading, eight detail lines of placeholders and, with a
// running total, the totals line; the cursor is left at the command spot.
void ShowReportLayout(const ReportToken& design, const DataDictionary& dictionary);

}  // namespace kovra
