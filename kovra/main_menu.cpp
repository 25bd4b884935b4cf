/*
 * Connects the main menu's keys to the menus and tools behind them and draws the closing box.
 * RunMainMenu leaves the key handling to RunMenuLoop and comes back once the leaving check has
 * said yes. The end screen is a separate step, which the program's main calls afterwards on a
 * cleared screen.
 */
#include "kovra/main_menu.h"

#include "charts/project_utilities.h"
#include "common/console.h"
#include "phases/project_editing_menu.h"
#include "project/project_management.h"
#include "reference/algorithm_toolbox.h"
#include "reference/vendor_menu.h"
#include "shell/boxes.h"
#include "shell/config_screens.h"
#include "shell/dos_shell.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"

namespace kovra {

void RunMainMenu() {
  RunMenuLoop(
      MainMenuTable(),
      {{'1',
        [] {
          // Both callbacks take the project by reference, so edits land in the caller's record.
          ProjectManagementMenu({.EditProject = [](ProjectRecord& project) { ProjectEditingMenu(project); },
                                 .ProjectUtilities = [](ProjectRecord& project) { ProjectUtilities(project); }});
        }},
       {'2', VendorMenu},
       {'3', AlgorithmToolboxMenu},
       {'4', SystemSetup},
       {'5', DosShell},
       {'6', RunHelpViewer}},
      {.Leaving = [] {
        // Stays false, and the menu open, unless ConfirmQuit sets it.
        bool quit = false;
        ConfirmQuit(quit);
        return quit;
      }});
}

void DrawEndRunScreen() {
  Console& crt = Crt();
  crt.TextColor(11);
  crt.TextBackground(1);
  DrawDoubleBox(20, 8, 60, 20);
  // Blanks the inside of the box: between the edges at 20 and 60, columns 21 to 59 are 39 wide.
  for (int row = 9; row <= 19; ++row) crt.WriteAt(21, row, std::string(39, ' '));
  crt.WriteAt(26, 9, "*** END RUN OF KOVRA V1.2 ***");
  crt.WriteAt(26, 11, "BE SURE TO BACK UP YOUR DATA.");
  crt.WriteAt(23, 18, "Be sure to look for the next version");
  crt.WriteAt(26, 19, "where \"C\" will be implemented.");
  crt.WriteLn();
}

}  // namespace kovra
