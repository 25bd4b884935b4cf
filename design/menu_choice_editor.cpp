#include <string_view>

#include "common/console.h"
#include "design/entry_rules.h"
#include "design/menu_builder.h"
#include "design/menu_builder_screens.h"
#include "shell/keys.h"

namespace kovra {
namespace {

// A control character (Escape, Tab, Backspace, ...) cannot be typed as a
// choice in a menu window.
bool IsControlKey(char key) {
  const auto code = static_cast<unsigned char>(key);
  return code < ' ' || code == 127;
}

// Keys until one that is neither extended nor Enter; Enter keeps a hot key
// the choice already has, and a control key rings the bell.
void ReadHotKey(char& hotKey) {
  Console& crt = Crt();
  for (;;) {
    crt.GotoXY(21, 11);
    bool extended = false;
    const char key = ReadUpcasedKey(extended);
    if (extended) continue;
    if (key == '\r') {
      if (hotKey != ' ') return;
      continue;
    }
    if (IsControlKey(key)) {
      Beep();
      continue;
    }
    hotKey = key;
    crt.WriteAt(21, 11, std::string_view(&hotKey, 1));
    return;
  }
}

}  // namespace

void EditMenuChoice(MenuDesign& design, int i) {
  if (i < 1 || i > MenuChoiceCount) return;
  ShowMenuChoiceScreen(design, i);
  Crt().TextColor(14);
  EditField(21, 5, design.Menu.Items[i - 1], MenuTextLength);
  EditField(21, 7, design.Menu.Descriptions[i - 1], MenuTextLength);
  EditCheckedLine(21, 9, design.ExecuteData[i - 1], 30, IsExecuteCharacter);
  ReadHotKey(design.Menu.HotKeys[i - 1]);
}

}  // namespace kovra
