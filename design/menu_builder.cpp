/*
 * Loads a menu design, lets it be edited in a key-driven list and writes it back. BuildMenuModule
 * owns the design and its rescue for one session and passes both to EditMenuDesign, whose key
 * handlers change that design in place. Each handler hands the rescue a fresh copy before it
 * redraws the screen. The final compaction comes before the optional trial and the write, so both
 * work on the compacted design.
 */
#include "design/menu_builder.h"

#include <string>

#include "common/console.h"
#include "common/whole_file_writer.h"
#include "design/entry_rules.h"
#include "design/menu_builder_screens.h"
#include "designers/damaged_token_file.h"
#include "designers/design_rescue.h"
#include "designers/menu_token_file.h"
#include "designers/token_file_name.h"
#include "project/project_record.h"
#include "shell/keys.h"
#include "shell/list_editor.h"
#include "shell/menu_loop.h"
#include "shell/yes_no_prompt.h"

namespace kovra {
namespace {

void EditTitleAndPrompt(MenuDesign& design) {
  Crt().TextColor(14);
  EditField(21, 4, design.Menu.Title, MenuTextLength);
  EditField(21, 5, design.Menu.Footer, MenuTextLength);
}

void EditColours(MenuDesign& design) {
  Crt().TextColor(14);
  MenuTable& menu = design.Menu;
  menu.Foreground = EditNumberField(21, 6, 2, menu.Foreground, {0, 15, 15});
  menu.Background = EditNumberField(70, 6, 1, menu.Background, {0, 7, 1});
}

// The menu in the workbench's own window until the first choice is made;
// nothing is run.
void TryMenuOut(const MenuDesign& design) {
  MenuPass(design.Menu, [] { Crt().WriteAt(25, 2, "Press [RETURN] to Stop Process"); });
}

}  // namespace

void EditMenuDesign(MenuDesign& design, DesignRescue* rescue) {
  const auto keep = [&] {
    if (rescue == nullptr) return;
    MenuDesign leaving = design;
    CompactMenuDesign(leaving);
    rescue->KeepRecord(leaving);
  };
  const auto showAll = [&] {
    ShowBuildMenuScreen();
    ShowMenuDesignValues(design);
  };
  keep();
  showAll();
  RunListEditor({.MarkerColumn = 13,
                 .FirstRow = 9,
                 .LinesPerPage = MenuChoiceCount,
                 .Keys = {{'E',
                           [&](const ListPlace& at) {
                             EditMenuChoice(design, at.Line);
                             keep();
                             showAll();
                           }},
                          {'M',
                           [&](const ListPlace&) {
                             EditTitleAndPrompt(design);
                             keep();
                             ShowMenuDesignValues(design);
                           }},
                          {'C', [&](const ListPlace&) {
                             EditColours(design);
                             keep();
                             ShowMenuDesignValues(design);
                           }}}});
  CompactMenuDesign(design);
  if (rescue != nullptr) rescue->KeepRecord(design);
  // The compaction above sets ItemCount, so the count can be relied on only from here.
  if (design.Menu.ItemCount < 2) return;
  Crt().GotoXY(30, 24);
  if (YesNoPrompt("Run a menu test (Y/N)?")) TryMenuOut(design);
}

void BuildMenuModule(const ModuleRecord& module) {
  const std::string tokenFile = TokenFileName(module);
  MenuDesign design{};
  bool whole = true;
  if (!ReadMenuTokenFile(tokenFile, design, &whole)) ClearMenuDesign(design);
  // Has to come before the write at the end, which puts a new file under the same name.
  if (!whole) KeepDamagedTokenFile(tokenFile);
  DesignRescue rescue(tokenFile, "menu");
  EditMenuDesign(design, &rescue);
  // Written on every way out, changed or not.
  if (!tokenFile.empty()) WriteMenuTokenFile(tokenFile, design);
}

}  // namespace kovra
