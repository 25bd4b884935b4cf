/*
 * Collects the items of a menu from a text reader, together with the width of the widest one.
 */
#include "menucast/menu_items.h"

#include <algorithm>

#include "tools_common/screen_line.h"

namespace kovra {

MenuItems ReadMenuItems(TextModeReader& reader) {
  MenuItems menu;
  while (menu.Items.size() < kMaxMenuItems) {
    auto line = ReadScreenLine(reader);
    if (!line || line->Text.empty()) break;
    // Width counts screen positions, which need not equal the length of Text.
    menu.Width = std::max(menu.Width, line->Positions);
    menu.Items.push_back(std::move(line->Text));
  }
  return menu;
}

}  // namespace kovra
