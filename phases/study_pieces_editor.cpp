/*
 * Draws the frame of the six PIECES percentages and changes them in place in the StudyBlock it is
 * given. The fixed labels are written once; the percentages, the evaluation index and the arrow
 * are written by the Show callback. The arrow's line is the only link between the key handlers: Up
 * and Down move it, Left and Right change the percentage it stands on.
 */
#include "phases/study_pieces_editor.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/dos_keys.h"
#include "phases/study_evaluation_index.h"
#include "project/project_record.h"
#include "shell/boxes.h"
#include "shell/command_screen.h"
#include "shell/list_arrow.h"
#include "shell/text_format.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

constexpr int PiecesCount = 6;
constexpr int FirstPiecesRow = 5;
// Three right-aligned digits fill columns 53 to 55, directly before the percent sign that the
// labels, written from column 26, have in column 56.
constexpr int PercentColumn = 53;

constexpr std::string_view PiecesLabels[PiecesCount] = {
    "P erformance                  %", "I nformation                  %", "E conomy                      %",
    "C ontrol                      %", "E fficeincy                   %", "S ervices                     %"};

void DrawPiecesScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(21, 1, "KOVRA V1.2 VIEW / EDIT PIECES FRAMEWORK");
  DrawDoubleBox(21, 3, 59, 17);
  for (int i = 1; i <= PiecesCount; ++i) crt.WriteAt(26, FirstPiecesRow - 1 + i, PiecesLabels[i - 1]);
  crt.WriteAt(22, 13, std::string(37, '_'));
  crt.WriteAt(24, 15, "Up / Down Arrow Keys Change Frame");
  crt.WriteAt(25, 16, "Left / Right Change Percentages");
  crt.TextColor(14);
  crt.WriteAt(26, 19, "PRESS [ESC] WHEN DONE EDITING");
  crt.WriteAt(26, 12, "SYSTEM EVALUATION INDEX       %");
}

void ShowPercentages(const StudyBlock& study) {
  Console& crt = Crt();
  for (int i = 1; i <= PiecesCount; ++i) {
    // The fixed width of three lets a new value cover the old one: after 100, a 99 is written with
    // a leading blank, so no digit is left behind.
    crt.WriteAt(PercentColumn, FirstPiecesRow - 1 + i, RightAligned(std::to_string(study.PiecesPercent[i - 1]), 3));
  }
  // Worked out from the percentages at each showing and not stored, so it cannot lag behind them.
  crt.WriteAt(PercentColumn, 12, RightAligned(std::to_string(EvaluationIndex(study)), 3));
}

// Left and Right move the percentage by one, kept within 1..100.
void ChangePercentage(std::uint8_t& percent, int step) {
  // The sum is an int, so 1 - 1 gives 0 and is clamped to 1 before the cast; in eight bits a step
  // below 0 would wrap to 255. A stored 0 becomes 1 with either key.
  percent = static_cast<std::uint8_t>(std::clamp(percent + step, 1, 100));
}

}  // namespace

void EditPieces(StudyBlock& study) {
  DrawPiecesScreen();
  ListArrow arrow(24, FirstPiecesRow, PiecesCount);
  // The scan code is captured by value because the handler runs after this lambda has returned;
  // the arrow outlives the command screen and is captured by reference.
  const auto moveArrow = [&arrow](std::uint8_t scanCode) {
    return CommandKey{static_cast<char>(scanCode), [&arrow, scanCode] { arrow.Move(static_cast<char>(scanCode)); },
                      true};
  };
  // The arrow's line is read when the key is pressed, not when the handler is built, so the change
  // goes to the row chosen at that moment. Lines count from 1, the array from 0.
  const auto change = [&](std::uint8_t scanCode, int step) {
    return CommandKey{static_cast<char>(scanCode),
                      [&study, &arrow, step] { ChangePercentage(study.PiecesPercent[arrow.Line() - 1], step); }, true};
  };
  RunCommandScreen({.Show =
                        [&] {
                          arrow.Show();
                          ShowPercentages(study);
                        },
                    .Keys = {moveArrow(ScanCode::Up), moveArrow(ScanCode::Down), change(ScanCode::Left, -1),
                             change(ScanCode::Right, +1)},
                    .LeaveKeys = "\x1B"
                                 "X"});  // Escape or X
}

}  // namespace kovra
