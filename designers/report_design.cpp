/*
 * Supplies a report design, fresh or read from its token file with damage repaired, and works out
 * where its columns stand. Reading begins with the defaults of NewReportDesign, which stay when
 * ReadTokenRecord finds no whole record. ColumnStart builds on the X and field size of the column
 * before, so columns have to be placed from left to right.
 */
#include "designers/report_design.h"

#include <algorithm>
#include <cstring>

#include "designers/field_placeholder.h"
#include "designers/token_file.h"

namespace kovra {
namespace {

constexpr int ColumnGap = 3;

template <std::size_t N>
void CutToSize(PString<N>& text) {
  text.SetLength(text.Length());
}

void MakeReportDesignSafe(ReportToken& design) {
  CutToSize(design.ReportName);
  CutToSize(design.CompanyName);
  for (ReportColumn& column : design.Columns) {
    CutToSize(column.Heading);
    CutToSize(column.NamePath);
    if (!column.Heading.Empty()) column.X = std::clamp<std::uint8_t>(column.X, 1, LastReportColumn);
  }
}

}  // namespace

ReportToken NewReportDesign() {
  ReportToken design{};
  design.ReportName = "REPORT NAME";
  design.CompanyName = "COMPANY NAME";
  return design;
}

ReportToken ReadReportTokenFile(std::string_view name, bool* whole) {
  ReportToken design = NewReportDesign();
  bool read = true;
  ReadTokenRecord(name, design, &read);
  const ReportToken asRead = design;
  MakeReportDesignSafe(design);
  // With no file, read stays true. The comparison then notices any byte the repair changed.
  if (whole != nullptr) *whole = read && std::memcmp(&asRead, &design, sizeof design) == 0;
  return design;
}

void WriteReportTokenFile(std::string_view name, const ReportToken& design) { WriteTokenRecord(name, design); }

// A gap ends the count: headings in columns 1, 2 and 4 give 2.
int ColumnsInUse(const ReportToken& design) {
  int count = 0;
  while (count < ReportColumnCount && !design.Columns[count].Heading.Empty()) ++count;
  return count;
}

const DictionaryField* ColumnField(const ReportColumn& column, const DataDictionary& dictionary) {
  return DictionaryFieldAt(dictionary, column.Dictionary, column.FieldRow);
}

int ColumnStart(const ReportToken& design, int index, const DataDictionary& dictionary) {
  if (index == 0) return 1;
  const ReportColumn& before = design.Columns[index - 1];
  // After a column at X = 10 with a field size of 8, the next starts at 10 + 8 + 3 = 21.
  return before.X + FieldSizeOf(ColumnField(before, dictionary)) + ColumnGap;
}

}  // namespace kovra
