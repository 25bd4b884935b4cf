/*
 * Draws any help page from its HelpPage data alone, then holds it on the screen until a key is
 * pressed.
 */
#include "helpviewer/help_page.h"

#include "common/console.h"
#include "shell/boxes.h"
#include "shell/keys.h"
#include "shell/work_screen.h"

namespace kovra {

void ShowHelpPage(const HelpPage& page) {
  Console& crt = Crt();
  OpenWorkScreen(page.Colour);
  DrawDoubleBox(1, page.FrameTop, page.FrameRight, page.FrameBottom);
  crt.WriteAt(page.TitleColumn, page.TitleRow, page.Title);
  for (const HelpTextBlock& block : page.Text) {
    crt.TextColor(block.Colour);
    int row = block.Row;
    for (std::string_view line : block.Lines) {
      if (!line.empty()) crt.WriteAt(block.Column, row, line);
      // Empty lines count too: the sixth line of a block at row 3 stands at row 8.
      ++row;
    }
  }
  // The last text block leaves its own colour set, so the prompt needs the page's colour again.
  crt.TextColor(page.Colour);
  crt.GotoXY(page.PromptColumn, page.PromptRow);
  PressAnyKey();
}

}  // namespace kovra
