/*
 * Lets the user lay out a report on the screen and saves it in the module's token file.
 * ReportDesigner loads the design, lends it to ReportLayoutEditor and writes it back once Run
 * returns. The key handlers change that one design in place, and the Show step draws from the same
 * object. Adding and removing both place columns through ColumnStart, which needs the column
 * before to be in its final position.
 */
#include "designers/report_designer.h"

#include <algorithm>
#include <string>

#include "common/console.h"
#include "designers/bottom_row.h"
#include "designers/damaged_token_file.h"
#include "designers/design_rescue.h"
#include "designers/field_pick.h"
#include "designers/report_design.h"
#include "designers/report_screen.h"
#include "designers/token_file_name.h"
#include "shell/command_screen.h"
#include "shell/edit_line.h"
#include "shell/keys.h"
#include "shell/number_entry.h"
#include "shell/yes_no_prompt.h"

namespace kovra {
namespace {

constexpr int HeadingLength = 30;

// Holds references to the design, dictionary and rescue object, so all three must outlive the
// editor.
class ReportLayoutEditor {
 public:
  ReportLayoutEditor(ReportToken& design, const DataDictionary& dictionary, std::uint8_t userData, DesignRescue& rescue)
      : design_(design), dictionary_(dictionary), userData_(userData), rescue_(rescue) {}

  void Run() {
    DrawReportCommandScreen();
    RunCommandScreen({
        .Show =
            [&] {
              rescue_.KeepRecord(design_);
              ShowReportLayout(design_, dictionary_);
            },
        .Keys = {{'C', [&] { EditField(25, 3, design_.CompanyName, HeadingLength); }},
                 {'R', [&] { EditField(25, 4, design_.ReportName, HeadingLength); }},
                 {'A', [&] { AddColumn(); }},
                 {'S', [&] { SubtractColumn(); }}},
        .BeepOnOtherExtendedKey = true,
    });
  }

 private:
  // Binds the first column without a heading to a picked field, asks its
  // heading and, for a number, whether to total it; a column that would
  // pass the right edge is refused and the column is left as it was.
  void AddColumn() {
    const auto free = std::find_if(std::begin(design_.Columns), std::end(design_.Columns),
                                   [](const ReportColumn& column) { return column.Heading.Empty(); });
    if (free == std::end(design_.Columns)) return;
    const int index = static_cast<int>(free - std::begin(design_.Columns));
    ReportColumn& column = *free;
    // Taken before NamePath is cleared and handed to the picker, so that both ways of giving up
    // below can restore the slot completely.
    const ReportColumn before = column;
    column.NamePath.SetLength(0);
    const PickedField picked = PickModuleField(dictionary_, userData_, column.NamePath);
    if (!picked.Field) {
      column = before;
      return;
    }
    const DictionaryField& field = *picked.Field;
    column.FieldRow = picked.Row;
    column.Dictionary = picked.Dictionary;
    // The suggested heading is cut to the field's width: a field QUANTITY of size 5 proposes
    // QUANT. The edit below keeps to the same width, and to 30 at most.
    column.Heading = field.Name.View().substr(0, field.Size);
    ShowOnBottomRow("HEADING NAME:" + column.Heading.str());
    EditLineAt(14, 25, column.Heading, std::min<int>(field.Size, HeadingLength));
    ClearBottomRow();
    // Only integer and real fields get the question, so the flag is cleared first for the other
    // types.
    column.Total = false;
    if (field.Type == FieldInteger || field.Type == FieldReal) {
      column.Total = YesNoPromptAt(1, 25, "COMPUTE TOTAL ON THIS FIELD (Y/N) ?", AnswerEcho::Silent);
      ClearBottomRow();
    }
    const int x = ColumnStart(design_, index, dictionary_);
    // A start of 70 with size 10 gives 80 and passes; size 11 is refused. The sum is tested as an
    // int, and x is narrowed to a byte only after passing.
    if (x + field.Size > LastReportColumn) {
      Beep();
      ShowOnBottomRow("NOT ENOUGH ROOM FOR FIELD");
      Crt().Delay(1000);
      column = before;
      ClearBottomRow();
      return;
    }
    column.X = static_cast<std::uint8_t>(x);
  }

  // Removes the column whose number is typed; the later columns move down
  // one place each, placed again one after the other.
  void SubtractColumn() {
    const int inUse = ColumnsInUse(design_);
    if (inUse == 0) return;
    ShowOnBottomRow("Remove what column number (0-" + std::to_string(inUse) + "):");
    PString<2> typed;
    EditLine(typed, 2);
    ClearBottomRow();
    // A minus sign makes no column number (the entry helper would drop it).
    const std::string_view text = WithoutLeadingBlanks(typed.View());
    long number = 0;
    if (text.starts_with('-') || !ParseRecordNumber(text, number) || number < 1 || number > inUse) return;
    // Goes upwards because ColumnStart reads the column before, which must already be moved and
    // placed. With sizes 5, 8 and 4 at X = 1, 9 and 20, removing column 1 puts the others at 1 and
    // 1 + 8 + 3 = 12.
    for (int index = static_cast<int>(number) - 1; index < inUse - 1; ++index) {
      design_.Columns[index] = design_.Columns[index + 1];
      design_.Columns[index].X = static_cast<std::uint8_t>(ColumnStart(design_, index, dictionary_));
    }
    // After the shift the last slot still holds its old column; emptying it makes it free for
    // AddColumn.
    design_.Columns[inUse - 1] = ReportColumn{};
    // ShowReportLayout draws only columns in use and clears nothing, so the removed column would
    // stay visible without a fresh frame.
    DrawReportCommandScreen();
  }

  ReportToken& design_;
  const DataDictionary& dictionary_;
  std::uint8_t userData_;
  DesignRescue& rescue_;
};

}  // namespace

void ReportDesigner(const ModuleRecord& module, const DesignBlock& design, std::uint8_t userData) {
  const std::string tokenFile = TokenFileName(module);
  bool whole = true;
  ReportToken report = ReadReportTokenFile(tokenFile, &whole);
  // Has to come before the write at the end, which replaces the file.
  if (!whole) KeepDamagedTokenFile(tokenFile);
  DesignRescue rescue(tokenFile, "report");
  ReportLayoutEditor(report, design.DataDictionary, userData, rescue).Run();
  rescue.KeepRecord(report);
  WriteReportTokenFile(tokenFile, report);
}

}  // namespace kovra
