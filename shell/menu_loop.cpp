/*
 * Runs a menu as a cycle of drawing, reading one choice and dispatching it. Each pass clears and
 * redraws the whole screen, so what an action or refusal left there needs no cleanup. The choice
 * travels as a hot key, compared first with the way out, then with the caller's actions.
 */
#include "shell/menu_loop.h"

#include "common/console.h"
#include "shell/menu_window.h"
#include "shell/status_lines.h"

namespace kovra {

void ShowRefusal(const MenuRefusal& refusal) {
  Console& crt = Crt();
  crt.TextColor(12);
  crt.WriteAt(refusal.Column, refusal.Row, refusal.Text);
  if (refusal.EndsLine) crt.WriteLn();
  crt.Delay(refusal.Milliseconds);
}

char MenuPass(const MenuTable& menu, const std::function<void()>& extraLine) {
  ShowMenu(menu);
  ShowDateTimeLine();
  ShowBytesFree();
  if (extraLine) extraLine();
  char choice = 0;
  ReadMenuChoice(menu, choice);
  return choice;
}

void RunMenuLoop(const MenuTable& menu, const std::vector<MenuAction>& actions, const MenuLoopHooks& hooks) {
  const char wayOut = menu.HotKeys[UsableItemCount(menu) - 1];
  for (;;) {
    const char choice = MenuPass(menu, hooks.ExtraLine);
    if (choice == wayOut) {
      if (!hooks.Leaving || hooks.Leaving()) return;
      continue;
    }
    // The scan goes on after a match, so entries sharing a hot key are handled one after another
    // in list order.
    for (const MenuAction& action : actions) {
      if (action.HotKey != choice) continue;
      if (action.RefusedWhen && action.RefusedWhen()) {
        ShowRefusal(action.Refusal);
      } else if (action.Run) {
        action.Run();
      }
    }
  }
}

}  // namespace kovra
