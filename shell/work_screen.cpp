/*
 * Sets the colours before clearing, because ClrScr fills the screen with the current background.
 */
#include "shell/work_screen.h"

#include "common/console.h"

namespace kovra {

void OpenWorkScreen(int textColour) {
  Console& crt = Crt();
  crt.TextBackground(1);
  crt.TextColor(textColour);
  crt.ClrScr();
}

}  // namespace kovra
