#include "designers/report_screen.h"

#include <ctime>
#include <string>

#include "common/console.h"
#include "designers/field_placeholder.h"
#include "designers/report_design.h"
#include "shell/edit_line.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

constexpr int NameColumn = 25;
constexpr int CompanyRow = 3;
constexpr int ReportNameRow = 4;
constexpr int NumberRow = 6;
constexpr int HeadingRow = 7;
constexpr int FirstDetailRow = 9;
constexpr int LastDetailRow = 16;
constexpr int TotalsRow = 18;

std::string TwoCharacters(int number) { return RightAligned(std::to_string(number), 2); }

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void ShowName(int row, const PString<30>& name) {
  Crt().TextColor(14);
  ShowField(NameColumn, row, name.View(), 30);
}

// A piece of a column cut at the page's right edge: a column that no longer
// fits (a field made wider after it was placed, a damaged file) must not
// wrap onto the next row.
void WriteWithinPage(int column, int row, std::string_view text) {
  if (column < 1 || column > LastReportColumn) return;
  Crt().WriteAt(column, row, text.substr(0, static_cast<std::size_t>(LastReportColumn - column + 1)));
}

void ShowColumn(int number, const ReportColumn& column, const DataDictionary& dictionary) {
  const std::string placeholder = FieldPlaceholder(ColumnField(column, dictionary), PlaceholderStyle::Report);
  WriteWithinPage(column.X, NumberRow, std::to_string(number));
  WriteWithinPage(column.X, HeadingRow, column.Heading.View());
  for (int row = FirstDetailRow; row <= LastDetailRow; ++row) WriteWithinPage(column.X, row, placeholder);
  if (!column.Total) return;
  // The total is one digit wider and starts a column to the left; a column
  // at the left edge has no column before it to give.
  if (column.X > 1) {
    WriteWithinPage(column.X - 1, TotalsRow, "9" + placeholder);
  } else {
    WriteWithinPage(1, TotalsRow, placeholder);
  }
}

}  // namespace

void DrawReportCommandScreen() {
  Console& crt = Crt();
  crt.TextColor(15);
  crt.TextBackground(0);
  crt.ClrScr();
  const std::tm now = LocalNow();
  // tm_mon counts from 0 and tm_year from 1900, hence the two additions. Date and time are those
  // of this drawing and stand still until the next one.
  crt.WriteAt(1, 1,
              "DATE:" + TwoCharacters(now.tm_mon + 1) + "/" + TwoCharacters(now.tm_mday) + "/" +
                  std::to_string(now.tm_year + 1900));
  crt.WriteAt(1, 2,
              "TIME:" + TwoCharacters(now.tm_hour) + ":" + TwoCharacters(now.tm_min) + ":" + TwoCharacters(now.tm_sec));
  crt.WriteAt(73, 1, "PAGE:###");
  crt.WriteAt(NameColumn, CompanyRow, std::string(30, '_'));
  crt.WriteAt(NameColumn, ReportNameRow, std::string(30, '_'));
  for (const int row : {8, 17, 19}) crt.WriteAt(1, row, std::string(ScreenColumns, '='));
  crt.TextColor(14);
  crt.WriteAt(31, 20, "REPORTING COMMANDS");
  crt.WriteAt(6, 21, "[C] = Change Company Name.");
  crt.WriteAt(6, 22, "[R] = Change Report Name.");
  crt.WriteAt(45, 21, "[A] = Add Data Column");
  crt.WriteAt(45, 22, "[S] = Subtract Data Column");
  crt.WriteAt(45, 23, "[X] = Exit, Save");
}

void ShowReportLayout(const ReportToken& design, const DataDictionary& dictionary) {
  ShowName(CompanyRow, design.CompanyName);
  ShowName(ReportNameRow, design.ReportName);
  for (int index = 0; index < ReportColumnCount; ++index) {
    if (!design.Columns[index].Heading.Empty()) ShowColumn(index + 1, design.Columns[index], dictionary);
  }
  // The legend's "[X]" starts at column 45 of row 23, so the cursor rests on the X itself.
  Crt().GotoXY(46, 23);
}

}  // namespace kovra
