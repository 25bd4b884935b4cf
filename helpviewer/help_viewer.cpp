/*
 * Sets the console's switches, then runs the main help menu, whose hot keys open one of two
 * submenus or show a page. Menus hold pointers to page functions rather than pages, so a page's
 * text is fetched when its key is pressed. The console must be installed before HelpViewer is
 * called, as main does.
 */
#include "helpviewer/help_viewer.h"

#include "common/console.h"
#include "helpviewer/help_menus.h"
#include "helpviewer/help_pages.h"
#include "shell/menu_loop.h"

namespace kovra {
namespace {

MenuAction Page(char hotKey, const HelpPage& (*page)()) {
  // The function pointer is captured by value because the parameter is gone by the time the menu
  // runs the action.
  return {hotKey, [page] { ShowHelpPage(page()); }};
}

void ProjectManagementHelpMenu() {
  RunMenuLoop(ProjectManagementHelpMenuTable(),
              {Page('1', UserKnowledgeHelpPage), Page('2', AnalysisPhaseHelpPage), Page('3', DesignPhaseHelpPage),
               Page('4', ImplementationHelpPage), Page('5', WhatNotToExpectHelpPage)});
}

void EditorHelpMenu() {
  RunMenuLoop(EditorHelpMenuTable(), {Page('1', GeneralThoughtsHelpPage), Page('2', EnteringCommandsHelpPage),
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

  RunMenuLoop(MainHelpMenuTable(), {{'1', ProjectManagementHelpMenu},
                                    {'2', EditorHelpMenu},
                                    Page('3', SystemSetupHelpPage),
                                    Page('4', DosShellHelpPage),
                                    Page('5', ExitKovraHelpPage)});
}

}  // namespace kovra
