/*
 * Edits an algorithm record in place by giving the shared list editor callbacks that draw a page
 * and edit a line.
 */
#include "reference/algorithm_pages_editor.h"

#include "common/console.h"
#include "reference/algorithm_screen.h"
#include "shell/edit_line.h"
#include "shell/list_editor.h"

namespace kovra {

void EditAlgorithmPages(AlgorithmRecord& rec) {
  Crt().TextColor(14);
  ShowAlgorithmPage(0, rec);
  RunListEditor(
      {.MarkerColumn = AlgorithmMarkerColumn,
       .FirstRow = AlgorithmSlotRow(1),
       .LinesPerPage = LinesPerPage,
       .Pages = AlgorithmPages,
       .ShowPage =
           [&](int page) {
             // Wipes the previous page first; otherwise its longer lines would show past shorter
             // new ones.
             ShowAlgorithmGuides();
             ShowAlgorithmPage(page - 1, rec);
           },
       .Keys = {{'E', [&](const ListPlace& at) { EditField(AlgorithmTextColumn, at.Row, rec.Line(at.Item), 30); }}}});
}

}  // namespace kovra
