#include <unistd.h>

#include <cstdio>

#include "common/console.h"
#include "common/io_error.h"
#include "common/terminal_console.h"
#include "kovra/main_menu.h"
#include "project/work_rescue.h"
#include "shell/config_screens.h"
#include "shell/title_screen.h"

int main(int argc, char**) {
  using namespace kovra;
  if (argc > 1) {
    std::fputs("usage: kovra (it takes no arguments; it works on the files of the current folder)\n", stderr);
    return 2;
  }
  if (!isatty(STDIN_FILENO)) {
    std::fputs("kovra: standard input is not a terminal: run kovra in a terminal window, with no input redirected\n",
               stderr);
    return 1;
  }
  // Before the terminal is taken over: from then on a failure that ends
  // the program writes a changed project and an open design to files first.
  InstallWorkRescue();
  InstallConsole(MakeTerminalBackend());
  SetTerminalRestoreHook([] { Crt().Restore(); });

  ShowTitleScreen();
  ShowConfigurationLoaded();
  RunMainMenu();

  Console& crt = Crt();
  crt.TextColor(0);
  crt.TextBackground(0);
  crt.ClrScr();
  DrawEndRunScreen();
  crt.Finish(20);
  return 0;
}
