/*
 * Draws the algorithm work area and puts one page of a record on it. ShowAlgorithmScreen paints
 * the boxes, guides and key legend. ShowAlgorithmPage writes over the guides, so a page change
 * needs ShowAlgorithmGuides first to wipe the old text.
 */
#include "reference/algorithm_screen.h"

#include <string>

#include "common/console.h"
#include "shell/boxes.h"
#include "shell/work_screen.h"

namespace kovra {

void ShowAlgorithmGuides() {
  Console& crt = Crt();
  crt.TextColor(15);
  for (int slot = 1; slot <= LinesPerPage; ++slot) {
    crt.WriteAt(AlgorithmTextColumn, AlgorithmSlotRow(slot), std::string(30, '_'));
  }
}

void ShowAlgorithmScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  DrawDoubleBox(21, 1, 58, 18);
  DrawDoubleBox(1, 20, 79, 24);
  crt.WriteAt(25, 3, "KOVRA V1.2 ALGORITHM WORK AREA");
  ShowAlgorithmGuides();
  crt.WriteAt(3, 22, "[PgUp] = PREVIOUS PAGE");
  crt.WriteAt(3, 23, "[PgDn] = NEXT     PAGE");
  crt.WriteAt(29, 22, "[UpAr] = PREVIOUS LINE");
  crt.WriteAt(29, 23, "[DnAr] = NEXT     LINE");
  crt.WriteAt(55, 22, "[E] = EDIT CURRENT AREA");
  crt.WriteAt(55, 23, "[X] = EXIT, SAVE WORK.");
}

void ShowAlgorithmPage(int page, const AlgorithmRecord& rec) {
  Console& crt = Crt();
  crt.TextColor(14);
  crt.WriteAt(46, 1, " PAGE #" + std::to_string(page + 1) + " ");
  for (int slot = 1; slot <= LinesPerPage; ++slot) {
    crt.WriteAt(AlgorithmTextColumn, AlgorithmSlotRow(slot), rec.Line(page * LinesPerPage + slot).View());
  }
}

}  // namespace kovra
