/*
 * Lists the problem texts of ten entries and opens a separate screen for the one chosen. The list
 * editor handles the keys; on E the handler passes the marked entry to EditProblem, which changes
 * it in the study block.
 */
#include "phases/study_problem_list.h"

#include <string>

#include "common/console.h"
#include "phases/study_problem_editor.h"
#include "project/project_record.h"
#include "shell/boxes.h"
#include "shell/list_editor.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

constexpr int ProblemCount = 10;
constexpr int FirstProblemRow = 4;

void DrawProblemList(const StudyBlock& study) {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(20, 1, "KOVRA V1.2 VIEW / EDIT BUSINESS PROBLEMS");
  DrawDoubleBox(20, 3, 59, 19);
  crt.WriteAt(21, 14, std::string(38, '_'));
  for (int row = FirstProblemRow; row < FirstProblemRow + ProblemCount; ++row) {
    crt.WriteAt(25, row, std::string(30, '_'));
  }
  crt.WriteAt(25, 16, "Up / Down Arrows Change Problem");
  crt.WriteAt(25, 17, "[E] - Edits the Current Problem");
  crt.WriteAt(25, 18, "[X] - Exits");
  crt.TextColor(14);
  for (int i = 1; i <= ProblemCount; ++i) {
    // Written over the underscores drawn above, in colour 14 to stand out from them.
    crt.WriteAt(25, FirstProblemRow - 1 + i, study.Problems[i - 1].Problem.View());
  }
  crt.TextColor(15);
}

}  // namespace

void EditProblems(StudyBlock& study) {
  DrawProblemList(study);
  // One page holds all ten entries, so at.Line, counted from 1, is enough to find the entry.
  RunListEditor({.MarkerColumn = 23,
                 .FirstRow = FirstProblemRow,
                 .LinesPerPage = ProblemCount,
                 .Keys = {{'E', [&](const ListPlace& at) {
                             EditProblem(study.Problems[at.Line - 1]);
                             // EditProblem has put its own screen over the list, and the text may
                             // have changed.
                             DrawProblemList(study);
                           }}}});
}

}  // namespace kovra
