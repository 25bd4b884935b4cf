#pragma once
#include <string_view>
#include <vector>

namespace kovra {

// Lines written one under the other from (Column, Row) in one text colour;
// an empty line leaves its row empty.
struct HelpTextBlock {
  int Column = 4;
  int Row = 3;
  int Colour = 14;
  std::vector<std::string_view> Lines;
};

// One screen of fixed help text on blue: the title, a double-line frame
// across the screen from column 1, the text, and the key prompt below it.
struct HelpPage {
  std::string_view Title;
  int TitleColumn = 1;
  int TitleRow = 1;
  int FrameTop = 2;
  int FrameBottom = 21;
  int FrameRight = 79;
  // The colour of the title, the frame and the prompt.
  int Colour = 14;
  std::vector<HelpTextBlock> Text;
  int PromptColumn = 25;
  int PromptRow = 23;
};

// Clears the screen, draws the page and waits for any key.
void ShowHelpPage(const HelpPage& page);

}  // namespace kovra
