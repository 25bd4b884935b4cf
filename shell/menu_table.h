#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/pstring.h"

namespace kovra {

// The description of one menu window: colours, width, hot keys, item
// texts, descriptions, title and footer. Also stored in files, so it is a
// byte image of 1356 bytes.
struct MenuTable {
  std::uint8_t Foreground;
  std::uint8_t Background;
  std::uint8_t ItemCount;
  std::uint8_t Width;
  char HotKeys[10];
  PString<60> Items[10];
  PString<60> Descriptions[10];
  PString<60> Title;
  PString<60> Footer;
};
static_assert(sizeof(MenuTable) == 1356);
static_assert(offsetof(MenuTable, HotKeys) == 4);
static_assert(offsetof(MenuTable, Items) == 14);
static_assert(offsetof(MenuTable, Descriptions) == 624);
static_assert(offsetof(MenuTable, Title) == 1234);
static_assert(offsetof(MenuTable, Footer) == 1295);

// The number of items a table really has, kept within 1..10 whatever a
// stored table says.
int UsableItemCount(const MenuTable& menu);

struct MenuItemText {
  char HotKey;
  std::string_view Item;
  std::string_view Description;
};

// Builds a table; descriptions are padded with blanks to descriptionLength,
// hot keys upper-cased, unused hot key slots left blank.
MenuTable MakeMenuTable(std::uint8_t foreground, std::uint8_t background, std::uint8_t width, std::string_view title,
                        std::string_view footer, std::size_t descriptionLength,
                        std::initializer_list<MenuItemText> items);

}  // namespace kovra
