/*
 * Shows one ProblemEntry as three labelled lines and edits its texts directly in the entry passed
 * in, with no step that discards the changes.
 */
#include "phases/study_problem_editor.h"

#include "common/console.h"
#include "project/project_record.h"
#include "shell/boxes.h"
#include "shell/edit_line.h"
#include "shell/work_screen.h"

namespace kovra {

void EditProblem(ProblemEntry& entry) {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(22, 1, "KOVRA V1.2 INDIVIDUAL PROBLEM EDITING");
  crt.WriteAt(21, 5, "PROBLEM:______________________________");
  crt.WriteAt(21, 7, "CAUSE  :______________________________");
  crt.WriteAt(21, 9, "EFFECT :______________________________");
  DrawDoubleBox(17, 3, 62, 11);
  crt.TextColor(14);
  // Column 29 is the first underscore, after an eight-character label at column 21. All three
  // texts are shown before the first is edited.
  crt.WriteAt(29, 5, entry.Problem.View());
  crt.WriteAt(29, 7, entry.Cause.View());
  crt.WriteAt(29, 9, entry.Effect.View());
  EditField(29, 5, entry.Problem, 30);
  EditField(29, 7, entry.Cause, 30);
  EditField(29, 9, entry.Effect, 30);
  crt.TextColor(15);
}

}  // namespace kovra
