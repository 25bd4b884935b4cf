#include "helpviewer/help_viewer.h"

#include <functional>
#include <initializer_list>

#include "common/console.h"
#include "helpviewer/help_menus.h"
#include "helpviewer/help_pages.h"
#include "shell/menu_window.h"

namespace kovra {
namespace {

struct HelpChoice {
  char HotKey;
  std::function<void()> Show;
};

// The menu loop of every help menu: it ends on the last item (Return, or
// Escape); every other item shows its page or sub-menu, then the menu is
// drawn again.
void RunHelpMenu(const MenuTable& menu, std::initializer_list<HelpChoice> choices) {
  const char wayOut = menu.HotKeys[UsableItemCount(menu) - 1];
  for (;;) {
    const char choice = MenuPass(menu);
    if (choice == wayOut) return;
    for (const HelpChoice& item : choices) {
      if (item.HotKey == choice) item.Show();
    }
  }
}

HelpChoice Page(char hotKey, const HelpPage& (*page)()) {
  return {hotKey, [page] { ShowHelpPage(page()); }};
}

void ProjectManagementHelpMenu() {
  RunHelpMenu(ProjectManagementHelpMenuTable(),
              {Page('1', UserKnowledgeHelpPage), Page('2', AnalysisPhaseHelpPage),
               Page('3', DesignPhaseHelpPage), Page('4', ImplementationHelpPage),
               Page('5', WhatNotToExpectHelpPage)});
}

void EditorHelpMenu() {
  RunHelpMenu(EditorHelpMenuTable(),
              {Page('1', GeneralThoughtsHelpPage), Page('2', EnteringCommandsHelpPage),
               Page('3', EditorCommandsHelpPage), Page('4', AddingDataHelpPage),
               Page('5', ViewEditHelpPage), Page('6', DeletingDataHelpPage)});
}

}  // namespace

void HelpViewer() {
  // Fixed switches: the viewer reads no set-up file, and Ctrl-C never ends it.
  Console& crt = Crt();
  crt.SetBreakCheck(false);
  crt.SetDirectVideo(true);
  crt.SetSnowCheck(true);

  RunHelpMenu(MainHelpMenuTable(),
              {{'1', ProjectManagementHelpMenu}, {'2', EditorHelpMenu}, Page('3', SystemSetupHelpPage),
               Page('4', DosShellHelpPage), Page('5', ExitKovraHelpPage)});
}

}  // namespace kovra
