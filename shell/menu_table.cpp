/*
 * Builds menu tables in their fixed byte layout, taking at most ten items, and bounds the item
 * count for the code that draws them.
 */
#include "shell/menu_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/up_case.h"

namespace kovra {

// A count of 0 becomes 1, so the last item's hot key, at index count - 1, stays inside the array.
int UsableItemCount(const MenuTable& menu) { return std::clamp<int>(menu.ItemCount, 1, 10); }

MenuTable MakeMenuTable(std::uint8_t foreground, std::uint8_t background, std::uint8_t width, std::string_view title,
                        std::string_view footer, std::size_t descriptionLength,
                        std::initializer_list<MenuItemText> items) {
  MenuTable menu{};
  menu.Foreground = foreground;
  menu.Background = background;
  menu.Width = width;
  menu.ItemCount = static_cast<std::uint8_t>(std::min<std::size_t>(items.size(), 10));
  std::memset(menu.HotKeys, ' ', sizeof menu.HotKeys);
  std::size_t i = 0;
  for (const MenuItemText& item : items) {
    if (i == 10) break;
    menu.HotKeys[i] = UpCase(item.HotKey);
    menu.Items[i] = item.Item;
    std::string description(item.Description);
    // Only shorter descriptions are padded; a longer one is not cut here.
    if (description.size() < descriptionLength) description.resize(descriptionLength, ' ');
    menu.Descriptions[i] = description;
    ++i;
  }
  menu.Title = title;
  menu.Footer = footer;
  return menu;
}

}  // namespace kovra
