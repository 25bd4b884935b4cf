/*
 * Shows four yes/no answers about the project and flips one each time its letter is pressed. The
 * frame and the notes are drawn once, while the Show callback writes just the TRUE/FALSE words
 * over them. The answers live in the project's technical block, so a toggle changes the record at
 * once.
 */
#include "phases/evaluate_assessment.h"

#include <vector>

#include "common/console.h"
#include "project/project_record.h"
#include "shell/boxes.h"
#include "shell/command_screen.h"
#include "shell/text_format.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

void DrawAssessmentScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(22, 1, "KOVRA V1.2 ASSESSMENT OF FEASIBILITY");
  DrawDoubleBox(20, 3, 60, 15);
  crt.WriteAt(24, 5, "[A] - Operationly Feasible :");
  crt.WriteAt(24, 7, "[B] - Technically Feasible :");
  crt.WriteAt(24, 9, "[C] - Economically Feasible:");
  crt.WriteAt(24, 11, "[D] - Purchases Required   :");
  crt.WriteAt(24, 13, "[X] - Exit, Assessment Finished");
  crt.TextColor(14);
  DrawDoubleBox(20, 16, 60, 23);
  crt.WriteAt(38, 17, "NOTE:");
  crt.WriteAt(22, 18, "Pressing letters \"A\" through \"D\" will");
  crt.WriteAt(22, 19, "toggle the current value on display.");
  crt.WriteAt(22, 20, "Thus, pressing \"A\" when \"A\" is FALSE");
  crt.WriteAt(22, 21, "will toggle \"A\" to TRUE.");
  crt.WriteAt(22, 22, "Pressing \"X\" exits the assessment.");
}

}  // namespace

void AssessFeasibility(ProjectRecord& project) {
  Console& crt = Crt();
  DrawAssessmentScreen();
  std::vector<CommandKey> toggles;
  for (int i = 0; i < 4; ++i) {
    // The reference binds to the record's own element, not to a loop local, so the handler can
    // still use it after this pass ends.
    Bool8& answer = project.Technical.Assessment[i];
    toggles.push_back({static_cast<char>('A' + i), [&answer] { answer = !answer; }});
  }
  RunCommandScreen({.Show =
                        [&] {
                          crt.TextColor(14);
                          // Rows must match the labels drawn above: answer 1 goes to row 5, answer
                          // 4 to row 11.
                          for (int i = 1; i <= 4; ++i)
                            crt.WriteAt(52, 2 * i + 3, TrueFalseWord(project.Technical.Assessment[i - 1]));
                        },
                    .Keys = toggles});
}

}  // namespace kovra
