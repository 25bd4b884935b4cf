/*
 * Runs an arrow-marked list until X is pressed, handing other keys to the caller's actions. A key
 * is tried first for leaving, then for the arrow, then for the page turn and last against Keys. An
 * action bound to plain X is therefore never reached.
 */
#include "shell/list_editor.h"

#include <cstdint>

#include "common/console.h"
#include "common/dos_keys.h"
#include "common/up_case.h"
#include "shell/keys.h"
#include "shell/list_arrow.h"

namespace kovra {
namespace {

bool TurnsPage(char scanCode) {
  const auto code = static_cast<std::uint8_t>(scanCode);
  return code == ScanCode::PgUp || code == ScanCode::PgDn;
}

}  // namespace

void RunListEditor(const ListEditor& editor) {
  ListArrow arrow(editor.MarkerColumn, editor.FirstRow, editor.LinesPerPage);
  int page = 1;
  for (;;) {
    arrow.Show();
    const UserInput input = ReadUserInput();
    if (input.IsClick()) arrow.MoveToRow(input.Row);
    if (input.Kind != ConsoleEvent::Kind::Key) continue;
    const bool extended = input.Extended;
    const char key = extended ? input.Key : UpCase(input.Key);
    if (!extended && key == 'X') break;
    if (extended && arrow.Move(key)) continue;
    if (extended && editor.Pages > 1 && TurnsPage(key)) {
      // PgUp on page 1 of 3 steps to 0, which wraps to 3.
      page = WrapStep(page, static_cast<std::uint8_t>(key) == ScanCode::PgUp ? -1 : 1, editor.Pages);
      if (editor.ShowPage) editor.ShowPage(page);
      continue;
    }
    const int line = arrow.Line();
    const ListPlace place{page, line, editor.FirstRow - 1 + line, (page - 1) * editor.LinesPerPage + line};
    for (const ListKey& action : editor.Keys) {
      // The search does not stop at a match: two entries with the same key both run.
      if (action.Extended == extended && action.Key == key) action.Run(place);
    }
  }
  Crt().TextColor(15);
}

}  // namespace kovra
