/*
 * Draws the menu builder's two screens at fixed positions on the shared console.
 * ShowBuildMenuScreen lays down labels, guides, frame and legend, and ShowMenuDesignValues then
 * writes the design over them, so it has to come second. The screen of a single choice draws its
 * labels and values in one call, at the positions where EditMenuChoice places its fields.
 */
#include "design/menu_builder_screens.h"

#include <string>

#include "common/console.h"
#include "design/menu_builder.h"
#include "shell/boxes.h"
#include "shell/edit_line.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

const std::string TextGuide(MenuTextLength, '_');

// A value in yellow over its guide of `guide` underscores.
void ShowOverGuide(int column, int row, std::string_view value, int guide) {
  Crt().TextColor(14);
  ShowField(column, row, value, guide);
}

}  // namespace

void ShowBuildMenuScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(29, 1, "KOVRA V1.2 BUILD A MENU");
  crt.WriteAt(9, 4, "Menu Title :" + TextGuide);
  crt.WriteAt(9, 5, "Menu Prompt:" + TextGuide);
  crt.WriteAt(9, 6, "Foreground :__");
  crt.WriteAt(58, 6, "Background :_");
  for (int row = 9; row <= 18; ++row) crt.WriteAt(15, row, TextGuide);
  DrawDoubleBox(9, 8, 70, 23);
  // Sixty underscores from column 10 end at column 69, just inside the frame's sides at 9 and 70.
  crt.WriteAt(10, 19, std::string(60, '_'));
  crt.WriteAt(12, 20, "[M]  = Edit Title / Prompt");
  crt.WriteAt(12, 21, "UpAr = Previous Choice");
  crt.WriteAt(12, 22, "DnAr = Next     Choice");
  crt.WriteAt(48, 20, "[C] = Edit Colors");
  crt.WriteAt(48, 21, "[E] = Edit Choice");
  crt.WriteAt(48, 22, "[X] = Exit, Done.");
}

void ShowMenuDesignValues(const MenuDesign& design) {
  const MenuTable& menu = design.Menu;
  // Column 21 is the label's column 9 plus its 12 characters; the background value stands at 58 +
  // 12 = 70 for the same reason.
  ShowOverGuide(21, 4, menu.Title.View(), MenuTextLength);
  ShowOverGuide(21, 5, menu.Footer.View(), MenuTextLength);
  ShowOverGuide(21, 6, std::to_string(menu.Foreground), 2);
  ShowOverGuide(70, 6, std::to_string(menu.Background), 1);
  for (int slot = 0; slot < MenuChoiceCount; ++slot)
    ShowOverGuide(15, 9 + slot, menu.Items[slot].View(), MenuTextLength);
}

void ShowMenuChoiceScreen(const MenuDesign& design, int i) {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(20, 1, "KOVRA V1.2 INDIVIDUAL CHOICE-MENU EDITING");
  crt.WriteAt(9, 5, "MENU CHOICE:" + TextGuide);
  crt.WriteAt(9, 7, "DESCRIPTION:" + TextGuide);
  crt.WriteAt(9, 9, "EXECUTE    :" + std::string(30, '_'));
  crt.WriteAt(9, 11, "HOT KEY    :_");
  DrawDoubleBox(7, 3, 73, 13);
  crt.TextColor(14);
  // The choice number i counts from 1 and is not checked here; EditMenuChoice returns before this
  // call when it is out of range. Choice 3 reads index 2 of each array.
  crt.WriteAt(21, 5, design.Menu.Items[i - 1].View());
  crt.WriteAt(21, 7, design.Menu.Descriptions[i - 1].View());
  crt.WriteAt(21, 9, design.ExecuteData[i - 1].View());
  crt.WriteAt(21, 11, std::string_view(&design.Menu.HotKeys[i - 1], 1));
}

}  // namespace kovra
