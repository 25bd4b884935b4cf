#pragma once
#include <string_view>

#include "designers/report_token.h"
#include "project/data_dictionary.h"

namespace kovra {

// A report design as the report designer and the report generator take
// it.

// A new design: "REPORT NAME", "COMPANY NAME" and no column in use.
ReportToken NewReportDesign();

// The design in the report token file, or a new design when there is no
// file or it holds no whole record. A damaged record is made safe to show:
// a length byte above a text's size is cut to the size, and a column in
// use starts within columns 1..80.
// `whole`, when given, says whether the file was read whole and needed no
// repair (token_file.h).
ReportToken ReadReportTokenFile(std::string_view name, bool* whole = nullptr);

// Writes the report token file anew; an empty name writes nothing.
void WriteReportTokenFile(std::string_view name, const ReportToken& design);

// The columns in use counted from column 1 up to the first without a
// heading.
int ColumnsInUse(const ReportToken& design);

// The dictionary field a column is bound to, or nullptr for none.
const DictionaryField* ColumnField(const ReportColumn& column, const DataDictionary& dictionary);

// Where column `index` (0-based) starts: column 1 at X = 1, every later one
// three columns after the field of the column before it ends.
int ColumnStart(const ReportToken& design, int index, const DataDictionary& dictionary);

// The last screen column a report column may reach.
inline constexpr int LastReportColumn = 80;

}  // namespace kovra
