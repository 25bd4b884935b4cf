/*
 * Draws help pages on the scripted console and compares the screen, cell by cell, with what each
 * page states about itself. One parameterised test holds every page in the shared list to the same
 * layout rules, and the tests after it pin down the colours and the exact wording of chosen pages.
 * DrawPage has to run before any check, because ScreenText, CellAt and TextRows read whatever the
 * console shows at that moment. TextRows takes the page only for the bounds of its frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_console.h"
#include "tests/helpviewer/help_page_cases.h"

namespace kovra {
namespace {

using testing::AllHelpPages;
using testing::HelpPageCase;
using testing::ScreenText;

constexpr std::string_view kPrompt = "Please Press any key to Continue.";

// Draws the page and lets it take one key.
void DrawPage(const HelpPage& page) {
  // The key is queued before the page is drawn, since the page waits for one before it returns.
  // The screen can still be read afterwards.
  InstallScriptedConsole().Key(' ');
  ShowHelpPage(page);
}

// A row of text inside a page's frame, blanks around it removed, with the
// attribute of its first character.
struct TextRow {
  std::string Text;
  int Attr;
};

// The rows inside the page's frame that hold text, top to bottom.
std::vector<TextRow> TextRows(const HelpPage& page) {
  std::vector<TextRow> rows;
  // The frame stands in columns 1 and FrameRight, so the text between them starts at column 2. A
  // FrameRight of 80 leaves 78 columns, 2 to 79.
  const auto inner = static_cast<std::size_t>(page.FrameRight - 2);
  for (int row = page.FrameTop + 1; row < page.FrameBottom; ++row) {
    const std::string text = ScreenText(2, row, inner);
    const auto first = text.find_first_not_of(' ');
    // Blank rows are left out, so an index into the result is not a row number on the screen.
    if (first == std::string::npos) continue;
    // Only the ends are trimmed, and blanks within the text stay. With three blanks ahead of it,
    // first is 3 and the attribute comes from column 5.
    rows.push_back({text.substr(first, text.find_last_not_of(' ') - first + 1),
                    Crt().CellAt(2 + static_cast<int>(first), row).Attr});
  }
  return rows;
}

// Drops the attributes, so that one comparison of two vectors covers the wording, the order and
// the number of rows.
std::vector<std::string> Texts(const std::vector<TextRow>& rows) {
  std::vector<std::string> texts;
  for (const TextRow& row : rows) texts.push_back(row.Text);
  return texts;
}

class EveryHelpPage : public ::testing::TestWithParam<HelpPageCase> {};

TEST_P(EveryHelpPage, FramesItsTextWithTheTitleAboveAndThePromptBelow) {
  const HelpPage& page = GetParam().Page();
  DrawPage(page);
  EXPECT_EQ(ScreenText(page.TitleColumn, page.TitleRow, page.Title.size()), page.Title);
  EXPECT_LE(page.TitleRow, page.FrameTop);

  // The frame stands whole: no text overwrote it and nothing scrolled.
  EXPECT_EQ(Crt().CellAt(1, page.FrameTop).Char, 0xC9);
  // In the PC character set 0xC9 and 0xBB are the upper corners of a double-line box, 0xC8 and
  // 0xBC the lower corners and 0xBA its side.
  EXPECT_EQ(Crt().CellAt(page.FrameRight, page.FrameTop).Char, 0xBB);
  EXPECT_EQ(Crt().CellAt(1, page.FrameBottom).Char, 0xC8);
  EXPECT_EQ(Crt().CellAt(page.FrameRight, page.FrameBottom).Char, 0xBC);
  // A line that runs too far right would overwrite a side on its own row, which the corners alone
  // would not show.
  for (int row = page.FrameTop + 1; row < page.FrameBottom; ++row) {
    EXPECT_EQ(Crt().CellAt(1, row).Char, 0xBA) << "row " << row;
    EXPECT_EQ(Crt().CellAt(page.FrameRight, row).Char, 0xBA) << "row " << row;
  }

  // Each line stands whole at its place, inside the frame, in its colour on blue.
  int lastTextRow = 0;
  for (const HelpTextBlock& block : page.Text) {
    int row = block.Row;
    for (std::string_view line : block.Lines) {
      // An empty line has nothing to compare, but it still takes up a row, which is why the row is
      // advanced outside this condition.
      if (!line.empty()) {
        EXPECT_GT(row, page.FrameTop);
        EXPECT_LT(row, page.FrameBottom);
        EXPECT_GT(block.Column, 1);
        // The last character stands at column plus length minus one. A line of 74 characters from
        // column 5 ends in column 78, and FrameRight must lie beyond that.
        EXPECT_LT(block.Column + static_cast<int>(line.size()) - 1, page.FrameRight) << line;
        EXPECT_EQ(ScreenText(block.Column, row, line.size()), line);
        // 0x10 is blue as the background. Colour 14, yellow, therefore reads as 0x1E.
        EXPECT_EQ(Crt().CellAt(block.Column, row).Attr, 0x10 | block.Colour) << line;
        // Takes the lowest row over all blocks, so the prompt check below does not depend on the
        // order of the blocks.
        lastTextRow = std::max(lastTextRow, row);
      }
      ++row;
    }
  }
  // Counts rows seen on the screen, not lines in the page data. The page on leaving KOVRA has
  // twelve lines, one of them empty, and is listed with 11.
  EXPECT_EQ(static_cast<int>(TextRows(page).size()), GetParam().TextLines);

  EXPECT_GT(page.PromptRow, lastTextRow);
  EXPECT_EQ(ScreenText(page.PromptColumn, page.PromptRow, kPrompt.size()), kPrompt);
  EXPECT_EQ(Crt().CellAt(page.PromptColumn, page.PromptRow).Attr, 0x10 | page.Colour);
}

// The page's name ends the name of each test, so a failure tells which page it was.
INSTANTIATE_TEST_SUITE_P(HelpPages, EveryHelpPage, ::testing::ValuesIn(AllHelpPages()), testing::PageCaseName);

TEST(HelpPages, ColoursStandWhereTheyAreStated) {
  DrawPage(SystemSetupHelpPage());
  EXPECT_EQ(Crt().CellAt(32, 1).Attr, 0x1F);  // the set-up page is white throughout
  for (const TextRow& row : TextRows(SystemSetupHelpPage())) EXPECT_EQ(row.Attr, 0x1F) << row.Text;

  // The DOS shell page ends with its warning, in light red.
  DrawPage(DosShellHelpPage());
  const std::vector<TextRow> shell = TextRows(DosShellHelpPage());
  // The test must stop here on a wrong count, because the ninth row is read by its index next.
  ASSERT_EQ(shell.size(), 12u);
  EXPECT_EQ(shell[8].Text, "WARNING:");
  // Rows 0 to 7 are yellow, 0x1E. The warning, rows 8 to 11, is light red, 0x1C.
  for (std::size_t i = 0; i < shell.size(); ++i) EXPECT_EQ(shell[i].Attr, i < 8 ? 0x1E : 0x1C) << shell[i].Text;

  // The closing note on the algorithm name, in white.
  DrawPage(AddingDataHelpPage());
  const std::vector<TextRow> adding = TextRows(AddingDataHelpPage());
  EXPECT_EQ(adding.back().Text.substr(0, 5), "NOTE:");
  EXPECT_EQ(adding.back().Attr, 0x1F);
  EXPECT_EQ(adding.front().Attr, 0x1E);
}

TEST(HelpPages, LeavingKovraIsExplainedWordForWord) {
  const HelpPage& page = ExitKovraHelpPage();
  DrawPage(page);
  EXPECT_EQ(ScreenText(23, 1, 34), "WHAT HAPPENS WHEN YOU EXIT KOVRA??");
  EXPECT_EQ(page.FrameTop, 3);
  EXPECT_EQ(page.FrameBottom, 18);
  const std::vector<std::string> lines = {
      "When you select option \"E\" from the Main Menu, you are instructing KOVRA",
      "to stop running.  You are given a second chance as to whether or not you",
      "want to really stop or not.  It will ask you \"Are you sure .. (Y/N) ?\"",
      "If you answer \"Y\" or \"y\" then program will stop execution and return you",
      "to where you started the program (DOS, Shell program, Windows, etc.).",
      "If you press any other key other that a letter \"y\" (or \"Y\") the program",
      "assumes that you do not want to leave and places you back in the Main",
      "Menu.",
      "",
      "When program execution is finished, it is impossible to restore unsaved",
      "information.  The only way to prevent this is to always save you data",
      "as you are working on a project."};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The frame's top is row 3 and the text begins at row 5, so the twelve lines fill rows 5 to 16
    // and the empty one is row 13.
    const int row = 5 + static_cast<int>(i);
    // Each line is padded with blanks to 74 columns, so stray characters to its right fail too. No
    // line in the list may be longer than 74, or the unsigned subtraction would wrap.
    EXPECT_EQ(ScreenText(5, row, 74), lines[i] + std::string(74 - lines[i].size(), ' ')) << "row " << row;
  }
  EXPECT_EQ(ScreenText(25, 20, kPrompt.size()), kPrompt);
}

TEST(HelpPages, EnteringCommandsIsQuotedWordForWord) {
  const HelpPage& page = EnteringCommandsHelpPage();
  DrawPage(page);
  EXPECT_EQ(ScreenText(22, 1, 36), "KOVRA V1.2 HELP ON ENTERING COMMANDS");
  EXPECT_EQ(page.FrameTop, 2);
  EXPECT_EQ(page.FrameBottom, 21);
  // Written without indents or blank rows, because TextRows removes both.
  const std::vector<std::string> expected = {
      "When entering data to a prompt for STRING data, the following rules apply:",
      "1) - Entering a space as the 1st character will nullify (wipe out) its",
      "current contents.",
      "2) - Pressing enter (by itself) will not affect the string in any way.",
      "If a default value is shown, or if the field held a previous value",
      "it will not change this value.",
      "3) - Trying to type outside the prompt (i.e. ___ ) will cause a beep and",
      "stop the input.",
      "When entering data to a prompt for NUMERIC data, the rules below apply:",
      "1) - Entering invalid numeric data (foreign characters, control",
      "characters, and spaces) will set the data value to zero.",
      "2) - If a default value is shown, it must be retyped.  Numeric defaults",
      "are only shown to help you if a calculation was previously required.",
      "NOTE:  The only \"editing\" keys available are the backspace, home, end, and",
      "the left and right arrows."};
  EXPECT_EQ(Texts(TextRows(page)), expected);
  EXPECT_EQ(ScreenText(4, 19, 5), "NOTE:");
  EXPECT_EQ(Crt().CellAt(4, 19).Attr, 0x1B);  // light cyan
  // The note runs over two rows, and the second must have the same colour as the first.
  EXPECT_EQ(Crt().CellAt(4, 20).Attr, 0x1B);
  EXPECT_EQ(Crt().CellAt(4, 3).Attr, 0x1E);
}

TEST(HelpPages, EditorCommandsAreQuotedWordForWord) {
  const HelpPage& page = EditorCommandsHelpPage();
  DrawPage(page);
  EXPECT_EQ(ScreenText(20, 1, 41), "KOVRA V1.2 SUMMARY OF ALL EDITOR COMMANDS");
  EXPECT_EQ(page.FrameTop, 2);
  EXPECT_EQ(page.FrameBottom, 21);
  const std::vector<std::string> expected = {
      "The following commands are available in the VIEW option of the Vendor,",
      "Product, and Algorithm editors.",
      "[X] - Exits that procedure or function.",
      "[E] - Edits the area being pointed to by the arrow.  If an arrow is not",
      "being displayed on the screen, the current area should be assumed to",
      "be the entire area on the screen.",
      "[J] - Allows the forward and backward jumping of records.",
      "[R] - Rewinds the data file back 1 record. (i.e. if you were at Record #5",
      "and pressed \"R\" you would then arrive at Record #4.)",
      "[SPACE] - Continues in the forward direction, processing towards the END of",
      "the file.",
      "The following commands are available ONLY in the ALGORITM editor.",
      "[PgUp] - Moves to the previous page.",
      "[PgDn] - Moves to the next page.",
      "* NOTE: Pages and Lines wrap around if an attempt is made to exceed the max",
      "[Down Arrow] - Next Line.",
      "[Up   Arrow] - Previous Line."};
  // Blanks inside a row count here, such as the three in "[Up   Arrow]".
  EXPECT_EQ(Texts(TextRows(page)), expected);
}

}  // namespace
}  // namespace kovra
