/*
 * Edits the project's list of technical requirements on a single page. The frame is drawn first,
 * the stored texts are laid over it, and the list editor then moves the marker and opens the
 * current line on E. Texts are edited in the record itself.
 */
#include "phases/evaluate_tech_requirements.h"

#include <string>

#include "common/console.h"
#include "project/project_record.h"
#include "shell/boxes.h"
#include "shell/edit_line.h"
#include "shell/list_editor.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

// The drawing loop below uses rows 7 to 16 as literals, so changing this count means changing that
// loop and the box too.
constexpr int TechRequirementLines = 10;

void DrawTechRequirementsScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(20, 3, "KOVRA V1.2 DEFINE TECHNICAL REQUIREMENTS");
  DrawDoubleBox(17, 1, 62, 18);
  for (int row = 7; row <= 16; ++row) crt.WriteAt(25, row, std::string(30, '_'));
  DrawDoubleBox(1, 20, 79, 24);
  crt.WriteAt(3, 22, "[UpAr] = PREVIOUS LINE");
  crt.WriteAt(3, 23, "[DnAr] = NEXT     LINE");
  crt.WriteAt(55, 22, "[E] = EDIT CURRENT AREA");
  crt.WriteAt(55, 23, "[X] = EXIT, DONE.");
}

void ShowTechRequirements(const TechnicalArea& technical) {
  Console& crt = Crt();
  for (int line = 1; line <= TechRequirementLines; ++line) {
    crt.TextColor(15);
    crt.WriteAt(25, line + 6, std::string(30, '_'));
    crt.TextColor(14);
    crt.WriteAt(25, line + 6, technical.TechRequirements[line - 1].View());
  }
}

}  // namespace

void EditTechRequirements(ProjectRecord& project) {
  TechnicalArea& technical = project.Technical;
  DrawTechRequirementsScreen();
  ShowTechRequirements(technical);
  RunListEditor({.MarkerColumn = 23,
                 .FirstRow = 7,
                 .LinesPerPage = TechRequirementLines,
                 .Keys = {{'E', [&](const ListPlace& at) {
                             // Lines count from 1, the array from 0.
                             EditField(25, at.Row, technical.TechRequirements[at.Line - 1], 30);
                           }}}});
}

}  // namespace kovra
