#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "tools_common/text_mode_reader.h"

namespace kovra {

// The items of a menu description, one line each.
struct MenuItems {
  std::vector<std::string> Items;
  // The largest number of positions an item filled.
  std::size_t Width = 0;
};

inline constexpr std::size_t kMaxMenuItems = 20;

// Reads up to 20 items; the list ends at the first empty line or at the end
// of the input.
MenuItems ReadMenuItems(TextModeReader& reader);

}  // namespace kovra
