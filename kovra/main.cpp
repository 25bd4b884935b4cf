#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/command_line.h"
#include "common/console.h"
#include "common/io_error.h"
#include "common/terminal_console.h"
#include "kovra/main_menu.h"
#include "kovra/work_rescue.h"
#include "shell/config_screens.h"
#include "shell/title_screen.h"

namespace {

constexpr kovra::ProgramDescription kWorkbench = {
    .Name = "kovra",
    .Usage = "[--no-color] [--no-mouse]",
    .Summary =
        "The systems analyst's workbench, full screen in the terminal. It works on the files of\n"
        "the folder it is started in.\n",
    .Options =
        "  --no-color  send no colour codes (as NO_COLOR does)\n"
        "  --no-mouse  leave the mouse to the terminal, for its own text selection\n",
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kovra;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (const auto answered = AnswerStandardOption(kWorkbench, option)) return *answered;
    if (option == "--no-color") {
      // As NO_COLOR in the environment, for the help viewer as well.
      setenv("NO_COLOR", "1", 1);
    } else if (option == "--no-mouse") {
      // The terminal keeps its own text selection, in the help viewer too.
      setenv("KOVRA_NO_MOUSE", "1", 1);
    } else {
      return RefuseCommandLine(kWorkbench, IsOption(option) ? "unknown option " + std::string(option)
                                                            : "it takes no arguments: it works on the files of the "
                                                              "current folder");
    }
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
