#pragma once
#include <string>

#include "menucast/menu_items.h"

namespace kovra {

// The Turbo Pascal include file for a menu of at least one item: the items
// as a constant array, the procedure GiveMenu that runs them as a menu with
// a moving bar, and a dummy main program that tries it out. CR LF line ends.
std::string GenerateMenuSource(const MenuItems& menu);

}  // namespace kovra
