/*
 * Paints a fixed table of keys and their meanings on a cleared work screen, waits for a key and
 * clears the screen again. The table carries its own positions, so its order does not matter. It
 * is display text only: the keys are acted on elsewhere, and a changed command needs its line
 * changed here as well.
 */
#include "designers/form_help.h"

#include <string_view>

#include "common/console.h"
#include "shell/keys.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

// One entry, written as two pieces because the key and its meaning have different colours. The
// views point at string literals, which live as long as the program.
struct HelpLine {
  int KeyColumn;
  int Row;
  std::string_view Key;
  int TextColumn;
  std::string_view Text;
};

// Entries form two halves, starting at columns 1 and 40, so a text on the left must end before
// column 40. On the right there is little room: "Executes External Help" has 22 characters from
// column 59 and ends exactly at column 80.
constexpr HelpLine HelpLines[] = {
    {1, 4, "[F1] =", 9, "Gets You Here, To The HELP"},
    {1, 5, "[F2] =", 9, "Changes Form Colors"},
    {1, 6, "[F3] =", 9, "Adds A Text Field"},
    {1, 7, "[F4] =", 9, "Removes A Text Field"},
    {1, 8, "[F5] =", 9, "Adds A Data Field"},
    {40, 4, "[F6] =", 48, "Removes A Data Field"},
    {40, 5, "[F7] =", 48, "Centers The Current Text"},
    {40, 6, "[F8] =", 48, "Moves Text / Data Field"},
    {40, 7, "[F9] =", 48, "Adds A Box at X1,Y1; X2,Y2"},
    {40, 8, "[F10]=", 48, "EXITS Form Excelerator."},
    {1, 10, "[Alt-C]  =", 13, "Clears The Current Window"},
    {1, 11, "[Alt-O]  =", 13, "OOPS. Undoes Last Command"},
    {1, 12, "[Alt-F9] =", 13, "Performs Box with FILL"},
    {40, 10, "[Alt-R] =", 51, "Redraws The Screen"},
    {40, 11, "[Alt-F] =", 51, "Displays Highlighted Field"},
    {40, 12, "[Alt-Y] =", 51, "Yanks Box at Position X1,Y1"},
    {1, 14, "Left Arrow  =", 16, "Move Cursor Left"},
    {1, 15, "Right Arrow =", 16, "Move Cursor Right"},
    {1, 16, "Page Up     =", 16, "Top Of Window"},
    {1, 17, "Page Down   =", 16, "Bottom Of Window"},
    {1, 18, "Home        =", 16, "Far Left of Window"},
    {1, 19, "End         =", 16, "Far Right of Window"},
    {1, 20, "[TAB]       =", 16, "Moves 10 Spaces Right"},
    {1, 22, "[Alt-S]     =", 16, "DOS Shell"},
    {40, 14, "Cntrl-Page Up   =", 59, "Upper Left Corner"},
    {40, 15, "Cntrl-Page Down =", 59, "Lower Right Corner"},
    {40, 16, "Cntrl-Home      =", 59, "not available"},
    {40, 17, "Cntrl-End       =", 59, "not available"},
    {40, 18, "Insert          =", 59, "not available"},
    {40, 19, "Delete          =", 59, "not available"},
    {40, 20, "[Shft-TAB]      =", 59, "Moves 10 Spaces Left"},
    {40, 22, "[Alt-H]         =", 59, "Executes External Help"},
};

}  // namespace

void ShowFormHelp() {
  Console& crt = Crt();
  OpenWorkScreen(15);
  crt.WriteAt(24, 1, "KOVRA V1.2 FORM EXCELERATOR HELP");
  for (const HelpLine& line : HelpLines) {
    // Set again for each entry because the previous one left the colour at 15.
    crt.TextColor(14);
    crt.WriteAt(line.KeyColumn, line.Row, line.Key);
    crt.TextColor(15);
    crt.WriteAt(line.TextColumn, line.Row, line.Text);
  }
  crt.GotoXY(25, 24);
  PressAnyKey();
  // The text colour is still 15 on return. The painter redraws the form right after this call,
  // which sets its own colours.
  crt.ClrScr();
}

}  // namespace kovra
