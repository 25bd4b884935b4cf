#include <string>

#include "common/command_line.h"
#include "common/console.h"
#include "common/io_error.h"
#include "common/terminal_console.h"
#include "helpviewer/help_viewer.h"
#include "helpviewer/launch_argument.h"

namespace {

constexpr kovra::ProgramDescription kHelpViewer = {
    .Name = "kovrahlp",
    .Usage = "",
    .Summary =
        "The help viewer of the KOVRA workbench. The workbench starts it from its Help items;\n"
        "started by hand it shows nothing: run kovra and choose Help.\n",
    .Options = "",
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kovra;
  if (const auto answered = AnswerSoleOption(kHelpViewer, argc, argv)) return *answered;
  // Started by hand or with another argument: say what it is for and end
  // before the terminal is touched, so that nothing at all is drawn.
  if (!StartedByWorkbench(argc, argv)) {
    return RefuseCommandLine(kHelpViewer, "the workbench starts it from its Help items: run kovra and choose Help");
  }

  InstallConsole(MakeTerminalBackend());
  SetTerminalRestoreHook([] { Crt().Restore(); });
  HelpViewer();
  // Leave the full screen without drawing on the normal one: the workbench
  // takes the terminal back and redraws its menu.
  Crt().Restore();
  return 0;
}
