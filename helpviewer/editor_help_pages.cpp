// The pages of the editor help menu: the keys of the editors and how data
// is added, viewed, edited and deleted in the reference files.
#include "helpviewer/help_pages.h"

namespace kovra {

// The page is a function-local static: it is built on the first call and lives until the program
// ends, so callers may keep the reference and own nothing. The other page functions work the same
// way. Each string in Lines is a separate line and an empty string a blank one. The commas matter,
// because two neighbouring literals without one between them are joined into a single long line.
const HelpPage& GeneralThoughtsHelpPage() {
  // TitleColumn is a fixed number, not computed from the title. These 27 characters start at
  // column 28 and end at 54, which leaves 27 columns free on the left and 26 on the right of an
  // 80-column row; a title of another length needs a new value. The text also names Entering Data
  // as option 2 of the help menu, so it has to follow any renumbering there.
  static const HelpPage page{
      .Title = "KOVRA V1.2 GENERAL THOUGHTS",
      .TitleColumn = 28,
      .Text = {{.Column = 4,
                .Row = 3,
                .Colour = 14,
                .Lines = {"KOVRA is driven by HOT KEYS: in every menu the key in front of an item",
                          "starts that item at once, without [RETURN].  You may also move the arrow",
                          "with the Up and Down arrow keys and press [RETURN]; [ESC] always takes",
                          "the last item, the way back to where you came from.", "",
                          "When you are not sure what to do next, look at the bottom of the screen:",
                          "the line under each menu and the prompts on the last rows of the work",
                          "screens tell you which keys are accepted there.",
                          "Each menu also shows a one-line description of the item under the arrow.", "",
                          "All menus lead to this help: every one of them has a Help item, and the",
                          "compiler options screen takes F1.  \"Return to KOVRA\" in the MAIN HELP",
                          "MENU brings you back to the screen that you called the help from.", "",
                          "All editors share the same keys: \"E\" edits the area being pointed to and",
                          "\"X\" exits.  A question that ends in (Y/N) takes one key, no [RETURN]:",
                          "\"Y\" or \"y\" means yes, and any other key means no.  Text is typed the",
                          "same way everywhere (see Entering Data, option 2 of this menu)."}}}};
  return page;
}

// Two blocks share this page, each with its own place and colour. Taking one row per string, the
// 14 lines of the first run from row 3 to row 16 and the note begins at row 19. Two more lines
// would fit between them; beyond that the Row of the note has to move too.
const HelpPage& EnteringCommandsHelpPage() {
  // Designated initializers must stand in the order in which HelpPage declares its members, so
  // FrameRight cannot move behind Text. A member left out takes its default.
  static const HelpPage page{
      .Title = "KOVRA V1.2 HELP ON ENTERING COMMANDS",
      .TitleColumn = 22,
      .FrameRight = 80,
      .Text = {{.Column = 4,
                .Row = 3,
                .Colour = 14,
                .Lines = {"When entering data to a prompt for STRING data, the following rules apply:",
                          "1) - Entering a space as the 1st character will nullify (wipe out) its", "current contents.",
                          "2) - Pressing enter (by itself) will not affect the string in any way.",
                          "If a default value is shown, or if the field held a previous value",
                          "it will not change this value.",
                          "3) - Trying to type outside the prompt (i.e. ___ ) will cause a beep and", "stop the input.",
                          "", "When entering data to a prompt for NUMERIC data, the rules below apply:",
                          "1) - Entering invalid numeric data (foreign characters, control ",
                          "characters, and spaces) will set the data value to zero.",
                          "2) - If a default value is shown, it must be retyped.  Numeric defaults",
                          "are only shown to help you if a calculation was previously required."}},
               {.Column = 4,
                .Row = 19,
                .Colour = 11,
                .Lines = {"NOTE:  The only \"editing\" keys available are the backspace, home, end, and",
                          "the left and right arrows."}}}};
  return page;
}

// The text is in two groups: keys shared by the three editors, then keys of the algorithm editor
// alone, so a new key belongs in the group that matches where it works. The View / Edit page sends
// its readers here by title and by option number, and both must stay in step with this page.
const HelpPage& EditorCommandsHelpPage() {
  // The widest lines have 75 characters, so from column 4 they end at column 78, two short of
  // FrameRight. A longer line should be split into two strings, and the 18 lines already reach row
  // 20 from row 3.
  static const HelpPage page{
      .Title = "KOVRA V1.2 SUMMARY OF ALL EDITOR COMMANDS",
      .TitleColumn = 20,
      .FrameRight = 80,
      .Text = {
          {.Column = 4,
           .Row = 3,
           .Colour = 14,
           .Lines = {"The following commands are available in the VIEW option of the Vendor,",
                     "Product, and Algorithm editors.", "[X] - Exits that procedure or function.",
                     "[E] - Edits the area being pointed to by the arrow.  If an arrow is not",
                     "being displayed on the screen, the current area should be assumed to",
                     "be the entire area on the screen.", "[J] - Allows the forward and backward jumping of records.",
                     "[R] - Rewinds the data file back 1 record. (i.e. if you were at Record #5",
                     "and pressed \"R\" you would then arrive at Record #4.) ",
                     "[SPACE] - Continues in the forward direction, processing towards the END of", "the file.", "",
                     "The following commands are available ONLY in the ALGORITM editor.",
                     "[PgUp] - Moves to the previous page.", "[PgDn] - Moves to the next page.",
                     "* NOTE: Pages and Lines wrap around if an attempt is made to exceed the max",
                     "[Down Arrow] - Next Line.", "[Up   Arrow] - Previous Line."}}}};
  return page;
}

// The small table is lined up with spaces inside the strings. Each first entry is padded to 21
// characters after an indent of 5, so with the text at column 4 the second entries all start at
// column 30 and the file names at column 45. Changing one entry means adjusting its padding. The
// 16 lines end at row 18, which leaves one blank row before the note at row 20.
const HelpPage& AddingDataHelpPage() {
  static const HelpPage page{
      .Title = "KOVRA V1.2 HELP ON ENTERING DATA INTO THE FILES.",
      .TitleColumn = 17,
      .Text = {
          {.Column = 4,
           .Row = 3,
           .Colour = 14,
           .Lines = {"Data is added to the three reference files with option 1 of the Vendor",
                     "Menu, the Product Menu and the Algorithm Toolbox Menu.  Each new record",
                     "goes after the last one; the work area shows the number it will get.",
                     "You may go on adding records until you answer the CONTINUE question", "with any key but \"Y\".",
                     "", "If the 1st Field (KEY) of ANY record is blank, the data will NOT BE SAVED",
                     "(so an entry begun by mistake is dropped by leaving its 1st field empty).", "",
                     "     1st Field =          In the", "     VENDOR NAME          Vendor File    (KOVRAVDR.DBF)",
                     "     PRODUCT NAME         Product File   (KOVRAPRD.DBF)",
                     "     ALGORITHM NAME       Algorithm File (KOVRAALG.DBF)", "",
                     "A product is linked to its vendors (up to three) only when the vendor",
                     "file holds at least one vendor: add the vendors first."}},
          {.Column = 4,
           .Row = 20,
           .Colour = 15,
           .Lines = {"NOTE: The name of an algorithm is line 1 of page 1 of the algorithm."}}}};
  return page;
}

// What this page says about a blank key is the counterpart of the page on adding data: adding
// drops such a record, while editing stores it. If either rule changes, both pages need new
// wording.
const HelpPage& ViewEditHelpPage() {
  // FrameBottom and PromptRow are set together here, with the prompt two rows below the frame's
  // bottom at 19. The 15 lines run from row 3 to row 17, so only one more fits before it would
  // meet that row.
  static const HelpPage page{
      .Title = "KOVRA V1.2 HELP ON VIEW / EDIT",
      .TitleColumn = 26,
      .FrameBottom = 19,
      .Text = {{.Column = 4,
                .Row = 3,
                .Colour = 14,
                .Lines = {"Option 2 of the Vendor, Product and Algorithm Toolbox menus shows the",
                          "file one record at a time and lets you edit the record on the screen;",
                          "the keys are those of the SUMMARY OF ALL EDITOR COMMANDS (option 3).", "",
                          "Take care when you edit: if you clear the 1st field (KEY) of a record,",
                          "the record is stored all the same, with a blank key.  Only adding",
                          "refuses a record whose key is blank.", "",
                          "In the algorithm editor the page and line keys ([PgUp], [PgDn] and the",
                          "arrows) work only after \"E\"; the view itself shows page 1 only.", "",
                          "Without a vendor file (or with an empty one) the product editor does",
                          "not ask for vendor links: the links that a product has stay as they are.",
                          "Viewing ends after the last record or with \"X\"; a jump to a record",
                          "number that is not in the file ends it as well."}}},
      .PromptRow = 21};
  return page;
}

// The example range (0-12) stands for a file of 12 records, where 0 is not a record but the way
// out. The advice to type over deleted records rests on numbers staying fixed, since products
// refer to their vendors by record number; a deletion that closed the gap would make this text
// wrong.
const HelpPage& DeletingDataHelpPage() {
  // The 32 characters of the title fill columns 25 to 56, with 24 free on either side. The text
  // ends at row 16, two rows clear of the frame's bottom at 19.
  static const HelpPage page{
      .Title = "KOVRA V1.2 HELP ON DELETING DATA",
      .TitleColumn = 25,
      .FrameBottom = 19,
      .Text = {{.Column = 4,
                .Row = 3,
                .Colour = 14,
                .Lines = {"Option 3 of the Vendor, Product and Algorithm Toolbox menus deletes a",
                          "record.  It shows the range of record numbers in the file, for example",
                          "(0-12): type the number of the record to delete and press [RETURN].",
                          "0, [RETURN] alone or a number outside the range leaves, deleting nothing.",
                          "The record is then shown, and any key but \"Y\" cancels the deletion.", "",
                          "A deleted record is not removed from the file: it keeps its place and",
                          "its number, its fields are emptied and its 1st field (KEY) holds the tag",
                          "\"Deleted Record\".  So the numbers of the other records never change:",
                          "the links of products to their vendors rely on these numbers.", "",
                          "New records are always added at the end of the file.  Before you add",
                          "new ones, reuse the deleted records: find them with option 2 (View /",
                          "Edit), press \"E\" and type the new data over them."}}},
      .PromptRow = 21};
  return page;
}

}  // namespace kovra
