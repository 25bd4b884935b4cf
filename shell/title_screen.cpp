/*
 * Paints the title on a cleared blue screen, then sets yellow on black before waiting for a key.
 */
#include "shell/title_screen.h"

#include "common/console.h"
#include "shell/boxes.h"
#include "shell/keys.h"
#include "shell/work_screen.h"

namespace kovra {

void ShowTitleScreen() {
  Console& crt = Crt();
  OpenWorkScreen(14);
  DrawDoubleBox(1, 1, 79, 23);
  crt.WriteAt(35, 2, "K.O.V.R.A.");
  crt.TextBackground(0);
  crt.TextColor(14);
  crt.GotoXY(24, 24);
  PressAnyKey();
}

}  // namespace kovra
