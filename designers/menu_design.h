#pragma once
#include <cstddef>

#include "common/byte_image.h"
#include "common/pstring.h"
#include "shell/menu_table.h"

namespace kovra {

inline constexpr int MenuChoiceCount = 10;

// The design of a menu module, the one record of its token file: the menu
// window exactly as the workbench's own menus are described (so it can be
// tried out with the same window, and copied as it stands into the menu
// file of the generated system), followed by the statement each choice runs.
struct MenuDesign {
  MenuTable Menu;
  PString<30> ExecuteData[MenuChoiceCount];
};
static_assert(IsByteImage<MenuDesign> && sizeof(MenuDesign) == 1666);
static_assert(offsetof(MenuDesign, ExecuteData) == 1356);

}  // namespace kovra
