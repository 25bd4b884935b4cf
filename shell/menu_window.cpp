/*
 * Draws a menu window and reads the user's choice from it. ShowMenu paints the frame, title, items
 * and footer; ReadMenuChoice then adds the description and pointer and loops until an item is
 * chosen. Both work out rows from the item count and columns from ItemColumn, so a change to the
 * layout in one has to be made in the other and in ClickedItem.
 */
#include "shell/menu_window.h"

#include <algorithm>
#include <string>

#include "common/console.h"
#include "common/dos_keys.h"
#include "common/up_case.h"
#include "shell/keys.h"

namespace kovra {
namespace {

int ItemColumn(const MenuTable& menu) { return 41 - menu.Width / 2; }

// The text of item i (1-based) as the menu shows it, from ItemColumn + 2.
std::string ItemLine(const MenuTable& menu, int i) {
  return std::string(1, menu.HotKeys[i - 1]) + " - " + menu.Items[i - 1].str();
}

// The item whose line holds the clicked cell, 1-based, or 0.
int ClickedItem(const MenuTable& menu, int column, int row) {
  const int i = row - 8;
  if (i < 1 || i > UsableItemCount(menu)) return 0;
  std::string line = ItemLine(menu, i);
  // Trailing blanks are dropped so that only the text itself can be clicked: "1 - Project
  // Management" in a menu of width 40 covers columns 23 to 44.
  line.erase(line.find_last_not_of(' ') + 1);
  const int first = ItemColumn(menu) + 2;
  return column >= first && column < first + static_cast<int>(line.size()) ? i : 0;
}

}  // namespace

// Seven items give rows 10: borders on rows 5 and 20 and rules on 16 and 18, which leaves 17 for
// the description and 19 for the footer.
void DrawMenuFrame(int rows, int width) {
  Console& crt = Crt();
  rows = std::min(rows, 20);
  width = std::clamp(width, 0, 73);
  const int top = 5;
  const int left = std::max(1, 40 - width / 2 - 3);
  const auto run = [](int count, char ch) { return std::string(static_cast<std::size_t>(std::max(count, 0)), ch); };

  crt.WriteAt(left, top, " \xDA" + run(width + 2, '\xC4') + "\xBF ");
  crt.WriteAt(left, 7, run(width + 4, '\xDC'));
  // Drawn after the band on row 7, so the side bars cut its ends back to the inner width.
  for (int row = 6; row <= top + rows + 4; ++row) {
    crt.WriteAt(left, row, " \xB3 ");
    crt.WriteAt(left + width + 3, row, " \xB3 ");
  }
  for (int row : {top + rows + 1, top + rows + 3}) crt.WriteAt(left, row, " \xB3 " + run(width, '\xCD') + " \xB3 ");
  crt.WriteAt(left, top + rows + 5, " \xC0" + run(width + 2, '\xC4') + "\xD9 ");
}

void ShowMenu(const MenuTable& menu) {
  Console& crt = Crt();
  const int count = UsableItemCount(menu);
  crt.TextColor(menu.Foreground);
  crt.TextBackground(menu.Background);
  crt.ClrScr();
  DrawMenuFrame(count + 3, menu.Width);
  const std::string title = menu.Title.str();
  crt.WriteAt(41 - static_cast<int>(title.size()) / 2, 6, title);
  const int x0 = ItemColumn(menu);
  for (int i = 1; i <= count; ++i) {
    crt.WriteAt(x0 + 2, 8 + i, ItemLine(menu, i));
  }
  crt.WriteAt(x0 + 2, count + 12, menu.Footer.str());
}

void ReadMenuChoice(const MenuTable& menu, char& choice) {
  Console& crt = Crt();
  const int count = UsableItemCount(menu);
  const int x0 = ItemColumn(menu);
  int current = 1;
  for (;;) {
    crt.WriteAt(x0 + 2, count + 10, menu.Descriptions[current - 1].str());
    // The pointer replaces the dash of the item line, which is why moving away writes a dash back.
    crt.WriteAt(x0 + 4, 8 + current, "\x1A");
    const UserInput input = ReadUserInput();
    if (input.IsClick()) {
      // A click on an item chooses it, as its hot key does.
      if (const int item = ClickedItem(menu, input.Column, input.Row)) {
        choice = menu.HotKeys[item - 1];
        return;
      }
      continue;
    }
    if (input.IsPaste()) continue;
    char key = UpCase(input.Key);
    const bool extended = input.Extended;
    if (extended) {
      if (key == static_cast<char>(ScanCode::Up) || key == static_cast<char>(ScanCode::Down)) {
        crt.WriteAt(x0 + 4, 8 + current, "-");
        current += key == static_cast<char>(ScanCode::Up) ? -1 : 1;
        if (current < 1) current = count;
        if (current > count) current = 1;
      }
      continue;
    }
    // Enter becomes the hot key of the item under the pointer and is matched by the loop below.
    if (key == '\r') key = menu.HotKeys[current - 1];
    for (int i = 0; i < count; ++i) {
      if (key == menu.HotKeys[i]) {
        choice = key;
        return;
      }
    }
    if (key == 27) {
      choice = menu.HotKeys[count - 1];
      return;
    }
  }
}

}  // namespace kovra
