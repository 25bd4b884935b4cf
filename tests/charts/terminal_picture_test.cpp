/*
 * Renders the pie chart of a new project for several terminals and looks for the escape sequences
 * and texts in the returned string. The environment variables decide the picture mode, so a
 * TerminalEnvironment has to be built before the TerminalPictures that is tested. Render then
 * gives the output for that mode, and Leave, called on the same object, the output that removes
 * the picture.
 */
#include "common/terminal_picture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "charts/graphics_screen.h"
#include "charts/pie_chart.h"
#include "project/project_record.h"
#include "tests/charts/new_project.h"

namespace kovra {
namespace {

// Sets the environment libchafa looks at, for one test.
class TerminalEnvironment {
 public:
  // Clears the variables first, so that the terminal the tests happen to run in cannot sway the
  // mode. When extraName is given, extraValue must not be null, as setenv needs a string.
  explicit TerminalEnvironment(const char* term, const char* extraName = nullptr, const char* extraValue = nullptr) {
    for (const char* name : {"TERM", "COLORTERM", "TERM_PROGRAM", "KITTY_WINDOW_ID", "TMUX", "VTE_VERSION"}) {
      unsetenv(name);
    }
    setenv("TERM", term, 1);
    if (extraName) setenv(extraName, extraValue, 1);
  }
};

Picture PieOfANewProject() {
  const ProjectRecord project = testing::NewProject();
  GraphicsScreen screen;
  DrawPieChart(screen, project);
  return screen.ToPicture();
}

TEST(TerminalPictures, PixelsWhereTheTerminalHasThemBlocksElsewhere) {
  struct Case {
    const char* Term;
    PictureMode Mode;
  } cases[] = {{"xterm-kitty", PictureMode::Kitty},      {"foot", PictureMode::Sixels},
               {"xterm-256color", PictureMode::Symbols}, {"tmux-256color", PictureMode::Symbols},
               {"vt100", PictureMode::Symbols},          {"dumb", PictureMode::Symbols}};
  // The environment is process-wide, so each round replaces it and builds a new TerminalPictures.
  for (const Case& c : cases) {
    TerminalEnvironment environment(c.Term);
    TerminalPictures pictures;
    EXPECT_EQ(pictures.Mode(), c.Mode) << c.Term;
  }
}

TEST(TerminalPictures, BlocksFillTheTextScreenWithTheLegendAsText) {
  for (const char* term : {"xterm-256color", "vt100"}) {  // with colours, and with none
    SCOPED_TRACE(term);
    TerminalEnvironment environment(term);
    TerminalPictures pictures;
    const std::string out = pictures.Render(PieOfANewProject(), 8, 16);
    ASSERT_FALSE(out.empty());
    // Every row at its own place, none past the 25th.
    for (int row = 1; row <= 25; ++row) EXPECT_NE(out.find("\x1b[" + std::to_string(row) + ";1H"), std::string::npos);
    EXPECT_EQ(out.find("\x1b[26;1H"), std::string::npos);
    EXPECT_NE(out.find("Survey"), std::string::npos);
    // 100 / 6 rounded to one decimal is 16.7, the share of one of six equal slices.
    EXPECT_NE(out.find("=16.7%"), std::string::npos);
    EXPECT_NE(out.find("Project: Inventory Control"), std::string::npos);
    // Two bytes are enough: U+2580 is E2 96 80 in UTF-8 and U+259F is E2 96 9F, so whichever block
    // is drawn, the search finds it.
    EXPECT_NE(out.find("\xe2\x96"), std::string::npos);  // block symbols, U+2580..U+259F
  }
}

TEST(TerminalPictures, PixelModesSendTheImageAndTakeItAwayAgain) {
  {
    TerminalEnvironment environment("foot");
    TerminalPictures pictures;
    const std::string out = pictures.Render(PieOfANewProject(), 8, 16);
    EXPECT_NE(out.find("\x1bP"), std::string::npos);   // a sixel image
    EXPECT_EQ(out.find("Survey"), std::string::npos);  // the text is in its pixels
    // ESC[2J erases the whole display.
    EXPECT_NE(pictures.Leave().find("\x1b[2J"), std::string::npos);
  }
  {
    TerminalEnvironment environment("xterm-kitty");
    TerminalPictures pictures;
    const std::string out = pictures.Render(PieOfANewProject(), 8, 16);
    // ESC _G opens a command of the kitty graphics protocol; a=d in the next check is its delete
    // action.
    EXPECT_NE(out.find("\x1b_G"), std::string::npos);
    EXPECT_NE(pictures.Leave().find("\x1b_Ga=d"), std::string::npos);
  }
}

}  // namespace
}  // namespace kovra
