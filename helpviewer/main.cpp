#include "common/console.h"
#include "common/io_error.h"
#include "common/terminal_console.h"
#include "helpviewer/help_viewer.h"
#include "helpviewer/launch_argument.h"

int main(int argc, char** argv) {
  using namespace kovra;
  // Started by hand or with another argument: end before the terminal is
  // touched, so that nothing at all is drawn.
  if (!StartedByWorkbench(argc, argv)) return 0;

  InstallConsole(MakeTerminalBackend());
  SetTerminalRestoreHook([] { Crt().Restore(); });
  HelpViewer();
  // Leave the full screen without drawing on the normal one: the workbench
  // takes the terminal back and redraws its menu.
  Crt().Restore();
  return 0;
}
