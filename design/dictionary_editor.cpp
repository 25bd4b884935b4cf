/*
 * Runs the dictionary menu and the list editor behind its first choice. The list editor handles
 * the marker and the paging, and calls back here to draw a page or to act on a key. The dictionary
 * number is kept here, since the list editor knows only lines and pages.
 */
#include "design/dictionary_editor.h"

#include "common/dos_keys.h"
#include "design/design_reports.h"
#include "project/project_record.h"
#include "shell/help_launcher.h"
#include "shell/list_arrow.h"
#include "shell/list_editor.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"

namespace kovra {

void BuildDictionaryMenu(DataDictionary& dictionary) {
  RunMenuLoop(BuildDictionaryMenuTable(), {{'1', [&] { EditDictionaries(dictionary); }},
                                           {'2', [&] { WriteDictionaryReport(dictionary); }},
                                           {'3', RunHelpViewer}});
}

void EditDictionaries(DataDictionary& dictionary) {
  // Shared by reference with the callbacks below, so F2 also decides what the next page turn shows
  // and which field E edits.
  int current = 1;
  ShowDictionaryScreen();
  ShowDictionaryPage(dictionary, current, 1);
  RunListEditor(
      {.MarkerColumn = 3,
       .FirstRow = 6,
       .LinesPerPage = 10,
       .Pages = 2,
       .ShowPage = [&](int page) { ShowDictionaryPage(dictionary, current, page); },
       .Keys = {{static_cast<char>(NextDictionaryKey),
                 [&](const ListPlace& at) {
                   current = WrapStep(current, 1, DictionaryCount);
                   // The page stays the same: page 2 of one dictionary leads to page 2 of the
                   // next.
                   ShowDictionaryPage(dictionary, current, at.Page);
                 },
                 true},
                {'E', [&](const ListPlace& at) { EditDictionaryField(at.Line, at.Page, current, dictionary); }}}});
}

}  // namespace kovra
