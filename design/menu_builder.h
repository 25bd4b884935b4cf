#pragma once
#include <cstdint>

#include "designers/menu_design.h"

namespace kovra {
struct ModuleRecord;
class DesignRescue;

// The widest menu window a design gets.
inline constexpr int LongestMenuWidth = 75;
// The longest text typed into a choice, description, title or prompt.
inline constexpr int MenuTextLength = 50;

// The menu builder of a Menu module: loads the design from the module's
// token file (a cleared design when there is none, or when the file holds
// no whole record), runs the editor, and writes the token file anew
// whenever the module has a file name.
void BuildMenuModule(const ModuleRecord& module);

// The BUILD A MENU screen: choices, title, prompt and colours; on leaving
// the design is compacted, and a menu of two choices or more may be tried
// out in the workbench's own menu window. A rescue, when given, is handed
// the design as leaving would write it after every change.
void EditMenuDesign(MenuDesign& design, DesignRescue* rescue = nullptr);

// The editing screen of choice i (1..10): text, description, the statement
// it runs and its hot key.
void EditMenuChoice(MenuDesign& design, int i);

// Moves the choices with a text to the front in their order, empties the
// slots after them, pads the descriptions to one length, and sets the item
// count and the window width (8 more than the longest text, at most 75).
void CompactMenuDesign(MenuDesign& design);

// No choices, no title or prompt, white on blue.
void ClearMenuDesign(MenuDesign& design);

}  // namespace kovra
