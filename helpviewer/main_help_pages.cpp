// The pages of the main help menu: system set-up, the DOS shell, leaving.
#include "helpviewer/help_pages.h"

namespace kovra {

// The page is built on the first call and then shared by reference. Its string views point to
// literals, which live as long as the program; text put together at run time would need storage
// that outlives the page.
const HelpPage& SystemSetupHelpPage() {
  // White (15) is set twice, for the title, frame and prompt and again for the text, because a
  // block has its own colour. Sixteen lines from row 4 end on row 19, inside the default frame of
  // rows 2 to 21 and above the prompt on row 23.
  static const HelpPage page{
      .Title = "SYSTEM SET-UP HELP",
      .TitleColumn = 32,
      .Colour = 15,
      .Text = {{.Column = 5,
                .Row = 4,
                .Colour = 15,
                .Lines = {"Option 4 of the Main Menu sets KOVRA up.  CURRENT OWNER and COMPANY NAME",
                          "(24 characters each) are shown on the start-up screen of every session;",
                          "[RETURN] alone keeps a name as it is, a single space clears it.  Every",
                          "save adds one to the SERIAL # that is shown under the two names.", "",
                          "The three switches under the names are toggles: any key but [RETURN]",
                          "turns TRUE into FALSE and back, and [RETURN] keeps the value on display",
                          "and moves on.  KOVRA runs in a terminal window here, so the two screen",
                          "switches are kept in KOVRASYS.CFG but change nothing on the screen.", "",
                          "DIRECT VIDEO: TRUE  - as KOVRA comes; the screen is the same either way.",
                          "              FALSE - only to have it on record; it changes nothing.",
                          "CHECK SNOW:   TRUE  - for old colour cards that showed snow; no use here.",
                          "              FALSE - as KOVRA comes; a terminal window shows no snow.",
                          "CHECK BREAK:  TRUE  - so that [Ctrl-C] ends KOVRA; unsaved work is lost.",
                          "              FALSE - as KOVRA comes; a stray [Ctrl-C] is simply ignored."}}}};
  return page;
}

// The text names option 5, the key that RunMainMenu binds to DosShell; if the key moves, this
// literal must be changed by hand, as must option 4 on the set-up page.
const HelpPage& DosShellHelpPage() {
  // Two blocks are needed because a block has one colour, and the warning is light red (12). Eight
  // lines from row 5 end on row 12, so row 13 stays empty before the warning on rows 14 to 17. One
  // line added to the first block closes that gap; a second would land on the warning's first row
  // unless its Row moves too.
  static const HelpPage page{
      .Title = "DOS SHELL HELP",
      .TitleColumn = 34,
      .FrameTop = 3,
      .FrameBottom = 19,
      .Text = {{.Column = 5,
                .Row = 5,
                .Colour = 14,
                .Lines = {"The DOS Shell (option 5 of the Main Menu) lets you work at the command",
                          "prompt without leaving KOVRA.  It starts the command interpreter /bin/sh",
                          "in the folder KOVRA works in: there you can give commands and run other",
                          "programs, for example to look at your .REP files or to back up your data.",
                          "KOVRA waits in the background meanwhile.  Memory is no limit here: any",
                          "program that runs in this terminal runs from the shell as well.",
                          "Type EXIT (or exit) or press [Ctrl-D] to come back to KOVRA;",
                          "everything you were working on is still there, exactly as you left it."}},
               {.Column = 5,
                .Row = 14,
                .Colour = 12,
                .Lines = {"WARNING:", "Do not shut the machine down, log out or close this terminal window while",
                          "you are in the shell: KOVRA ends as well, and whatever is not saved (a",
                          "project that was changed since it was last saved) is lost."}}},
      .PromptRow = 21};
  return page;
}

const HelpPage& ExitKovraHelpPage() {
  // Twelve lines, counting the empty one, run from row 5 to row 16, which leaves rows 4 and 17
  // blank inside the frame's edges at 3 and 18. The prompt on row 20 keeps the distance of the
  // default layout, two rows below the frame.
  static const HelpPage page{
      .Title = "WHAT HAPPENS WHEN YOU EXIT KOVRA??",
      .TitleColumn = 23,
      .FrameTop = 3,
      .FrameBottom = 18,
      .Text = {{.Column = 5,
                .Row = 5,
                .Colour = 14,
                .Lines = {"When you select option \"E\" from the Main Menu, you are instructing KOVRA",
                          "to stop running.  You are given a second chance as to whether or not you",
                          "want to really stop or not.  It will ask you \"Are you sure .. (Y/N) ?\"",
                          "If you answer \"Y\" or \"y\" then program will stop execution and return you",
                          "to where you started the program (DOS, Shell program, Windows, etc.).",
                          "If you press any other key other that a letter \"y\" (or \"Y\") the program",
                          "assumes that you do not want to leave and places you back in the Main", "Menu.", "",
                          "When program execution is finished, it is impossible to restore unsaved",
                          "information.  The only way to prevent this is to always save you data",
                          "as you are working on a project."}}},
      .PromptRow = 20};
  return page;
}

}  // namespace kovra
