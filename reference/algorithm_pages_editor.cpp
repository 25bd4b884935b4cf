#include "reference/algorithm_pages_editor.h"

#include <cstdint>

#include "common/console.h"
#include "common/dos_keys.h"
#include "reference/algorithm_screen.h"
#include "reference/editor_prompts.h"
#include "shell/keys.h"
#include "shell/list_arrow.h"

namespace kovra {

void EditAlgorithmPages(AlgorithmRecord& rec) {
  Console& crt = Crt();
  crt.TextColor(14);
  int page = 1;
  ListArrow arrow(AlgorithmMarkerColumn, AlgorithmSlotRow(1), LinesPerPage);
  ShowAlgorithmPage(page - 1, rec);
  for (;;) {
    arrow.Show();
    bool extended = false;
    const char key = ReadUpcasedKey(extended);
    if (extended) {
      const auto code = static_cast<std::uint8_t>(key);
      if (code == ScanCode::PgUp || code == ScanCode::PgDn) {
        page = WrapStep(page, code == ScanCode::PgUp ? -1 : 1, AlgorithmPages);
        ShowAlgorithmGuides();
        ShowAlgorithmPage(page - 1, rec);
      } else {
        arrow.Move(key);
      }
    } else if (key == 'X') {
      break;
    } else if (key == 'E') {
      const int slot = arrow.Line();
      EditLineAt(AlgorithmTextColumn, AlgorithmSlotRow(slot), rec.Line((page - 1) * LinesPerPage + slot), 30);
    }
  }
  crt.TextColor(15);
}

}  // namespace kovra
