#include "reference/algorithm_pages_editor.h"

#include <cstdint>

#include "common/console.h"
#include "common/dos_keys.h"
#include "reference/algorithm_screen.h"
#include "reference/editor_prompts.h"

namespace kovra {
namespace {

// value + step kept within 0..count - 1, wrapping round.
int WrapRound(int value, int step, int count) { return (value + step + count) % count; }

}  // namespace

void EditAlgorithmPages(AlgorithmRecord& rec) {
  Console& crt = Crt();
  crt.TextColor(14);
  int page = 0;
  int slot = 1;
  ShowAlgorithmPage(page, rec);
  for (;;) {
    crt.WriteAt(AlgorithmMarkerColumn, AlgorithmSlotRow(slot), "\x1A");
    bool extended = false;
    const char key = ReadCommandKey(extended);
    if (extended) {
      switch (static_cast<std::uint8_t>(key)) {
        case ScanCode::Up:
        case ScanCode::Down:
          crt.WriteAt(AlgorithmMarkerColumn, AlgorithmSlotRow(slot), " ");
          slot = WrapRound(slot - 1, key == static_cast<char>(ScanCode::Up) ? -1 : 1, LinesPerPage) + 1;
          break;
        case ScanCode::PgUp:
        case ScanCode::PgDn:
          page = WrapRound(page, key == static_cast<char>(ScanCode::PgUp) ? -1 : 1, AlgorithmPages);
          ShowAlgorithmGuides();
          ShowAlgorithmPage(page, rec);
          break;
        default:
          break;
      }
    } else if (key == 'X') {
      break;
    } else if (key == 'E') {
      EditFieldAt(AlgorithmTextColumn, AlgorithmSlotRow(slot), rec.Line(page * LinesPerPage + slot), 30);
    }
  }
  crt.TextColor(15);
}

}  // namespace kovra
