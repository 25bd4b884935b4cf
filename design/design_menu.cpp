/*
 * Ties the keys of the project design menu to the editors and checks, and asks two questions on
 * the way out. The handlers capture references, so an edit changes the caller's blocks directly.
 * Nothing is saved here apart from the module report, if asked for.
 */
#include "design/design_menu.h"

#include "common/console.h"
#include "design/design_reports.h"
#include "design/dictionary_editor.h"
#include "design/module_tree.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"
#include "shell/yes_no_prompt.h"

namespace kovra {
namespace {

// The way out: the design-done question, then the module documentation.
void AskClosingQuestions(const ModuleTable& table, Bool8& designDone) {
  Console& crt = Crt();
  crt.ClrScr();
  crt.TextColor(14);
  // The answer replaces the flag on each way out, so N clears a phase that was marked done before.
  designDone = YesNoPromptAt(20, 12, "Is the Design Phase Done (Y/N) ?");
  if (YesNoPromptAt(20, 14, "Generate Module Documentation (Y/N) ?")) WriteModuleReport(table);
}

}  // namespace

void DesignMenu(DesignBlock& design, RequirementsBlock& requirements, Bool8& designDone,
                const RequirementsMarker& markRequirements) {
  RunMenuLoop(ProjectDesignMenuTable(),
              {{'1', [&] { BuildDictionaryMenu(design.DataDictionary); }},
               {'2', [&] { ModuleExcelerator(design, requirements, markRequirements); }},
               {'3', [&] { CheckTree(design.ModuleTable); }},
               {'4', RunHelpViewer}},
              {.Leaving = [&] {
                AskClosingQuestions(design.ModuleTable, designDone);
                // True whatever the answers were.
                return true;
              }});
}

}  // namespace kovra
