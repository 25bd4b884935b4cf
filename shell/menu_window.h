#pragma once
#include "shell/menu_table.h"

namespace kovra {

// Sets the menu's colours, clears the screen and draws the window with
// title, items and footer (no description, no pointer).
void ShowMenu(const MenuTable& menu);

// The window's frame alone.
void DrawMenuFrame(int rows, int width);

// Lets the user move the pointer with Up and Down or press a hot key;
// Enter takes the item under the pointer, Escape the last item. Returns the
// hot key of the chosen item.
void ReadMenuChoice(const MenuTable& menu, char& choice);

}  // namespace kovra
