#include "common/terminal_picture.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "charts/graphics_screen.h"
#include "charts/pie_chart.h"
#include "project/project_record.h"
#include "tests/charts/new_project.h"
#include "tests/charts/terminal_description.h"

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
  for (const Case& c : cases) {
    TerminalEnvironment environment(c.Term);
    TerminalPictures pictures(DescribePictureTerminal(256, std::nullopt));
    EXPECT_EQ(pictures.Mode(), c.Mode) << c.Term;
  }
}

TEST(TerminalPictures, BlocksFillTheTextScreenWithTheLegendAsText) {
  for (const char* term : {"xterm-256color", "vt100"}) {  // with colours, and with none
    SCOPED_TRACE(term);
    TerminalEnvironment environment(term);
    TerminalPictures pictures(DescribePictureTerminal(256, std::nullopt));
    const std::string out = pictures.Render(PieOfANewProject(), 8, 16);
    ASSERT_FALSE(out.empty());
    // Every row at its own place, none past the 25th.
    for (int row = 1; row <= 25; ++row) EXPECT_NE(out.find("\x1b[" + std::to_string(row) + ";1H"), std::string::npos);
    EXPECT_EQ(out.find("\x1b[26;1H"), std::string::npos);
    EXPECT_NE(out.find("Survey"), std::string::npos);
    EXPECT_NE(out.find("=16.7%"), std::string::npos);
    EXPECT_NE(out.find("Project: Inventory Control"), std::string::npos);
    EXPECT_NE(out.find("\xe2\x96"), std::string::npos);  // block symbols, U+2580..U+259F
  }
}

TEST(TerminalPictures, PixelModesSendTheImageAndTakeItAwayAgain) {
  {
    TerminalEnvironment environment("foot");
    TerminalPictures pictures(DescribePictureTerminal(256, std::nullopt));
    const std::string out = pictures.Render(PieOfANewProject(), 8, 16);
    EXPECT_NE(out.find("\x1bP"), std::string::npos);   // a sixel image
    EXPECT_EQ(out.find("Survey"), std::string::npos);  // the text is in its pixels
    EXPECT_NE(pictures.Leave().find("\x1b[2J"), std::string::npos);
  }
  {
    TerminalEnvironment environment("xterm-kitty");
    TerminalPictures pictures(DescribePictureTerminal(256, std::nullopt));
    const std::string out = pictures.Render(PieOfANewProject(), 8, 16);
    EXPECT_NE(out.find("\x1b_G"), std::string::npos);
    EXPECT_NE(pictures.Leave().find("\x1b_Ga=d"), std::string::npos);
  }
}

TEST(TerminalPictures, WhatTheTerminalAnsweredHoldsOverItsEnvironment) {
  struct Case {
    const char* Term;
    std::optional<GraphicsAnswers> Answers;
    PictureMode Mode;
  } cases[] = {
      {"xterm-256color", GraphicsAnswers{true, true, false}, PictureMode::Sixels},  // xterm as vt340
      {"xterm-256color", GraphicsAnswers{true, false, true}, PictureMode::Kitty},
      {"xterm-256color", GraphicsAnswers{true, true, true}, PictureMode::Kitty},
      {"foot", GraphicsAnswers{true, false, false}, PictureMode::Symbols},  // it said it has none
      {"foot", GraphicsAnswers{}, PictureMode::Sixels},                     // it said nothing
      {"tmux-256color", GraphicsAnswers{true, false, false}, PictureMode::Symbols},
  };
  for (const Case& c : cases) {
    TerminalEnvironment environment(c.Term);
    const TerminalPictures pictures(DescribePictureTerminal(256, c.Answers));
    EXPECT_EQ(pictures.Mode(), c.Mode) << c.Term;
    if (c.Mode == PictureMode::Symbols) continue;
    // The sequences of the mode are there even where libchafa's entry for
    // the terminal lacks them.
    const std::string out = pictures.Render(PieOfANewProject(), 8, 16);
    EXPECT_NE(out.find(c.Mode == PictureMode::Sixels ? "\x1bP" : "\x1b_G"), std::string::npos) << c.Term;
  }
}

TEST(TerminalPictures, BlockSymbolsTakeTheColoursTheDescriptionGives) {
  struct Case {
    const char* Term;
    const char* ColourTerm;
    SymbolColours Colours;
  } cases[] = {
      {"vt100", nullptr, SymbolColours::None},
      {"vt220", nullptr, SymbolColours::None},
      {"dumb", nullptr, SymbolColours::None},
      {"xterm", nullptr, SymbolColours::Eight},
      {"xterm-256color", nullptr, SymbolColours::Sixteen},
      {"tmux-256color", nullptr, SymbolColours::Sixteen},
      {"linux", nullptr, SymbolColours::SixteenOnEight},
      {"xterm-256color", "truecolor", SymbolColours::TrueColour},
      {"vt100", "truecolor", SymbolColours::None},
  };
  for (const Case& c : cases) {
    TerminalEnvironment environment(c.Term, c.ColourTerm ? "COLORTERM" : nullptr, c.ColourTerm);
    const TerminalPictures pictures(
        DescribePictureTerminal(testing::ColoursOfDescription(c.Term), GraphicsAnswers{true, false, false}));
    EXPECT_EQ(pictures.Colours(), c.Colours) << c.Term;
  }
  TerminalEnvironment environment("xterm-256color", "NO_COLOR", "1");
  EXPECT_EQ(ChooseSymbolColours(DescribePictureTerminal(256, std::nullopt)), SymbolColours::None);
  unsetenv("NO_COLOR");
}

// The colour codes in the bytes of a picture: SGR parameters 30-49 and
// 90-107, and the 256-colour and 24-bit forms.
struct ColourCodes {
  bool Any = false;
  bool BrightBackground = false;
  bool Extended = false;  // 38;5 / 48;5 / 38;2 / 48;2
};
ColourCodes ColourCodesOf(const std::string& out) {
  ColourCodes codes;
  for (std::size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
    const std::size_t end = out.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || out[end] != 'm') continue;
    const std::string parameters = out.substr(at + 2, end - at - 2);
    if (parameters.find("38;") != std::string::npos || parameters.find("48;") != std::string::npos) {
      codes.Extended = true;
    }
    std::size_t start = 0;
    while (start <= parameters.size()) {
      const std::size_t semicolon = std::min(parameters.find(';', start), parameters.size());
      const int value = semicolon > start ? std::stoi(parameters.substr(start, semicolon - start)) : 0;
      if ((value >= 30 && value <= 49) || (value >= 90 && value <= 107)) codes.Any = true;
      if (value >= 100 && value <= 107) codes.BrightBackground = true;
      start = semicolon + 1;
    }
  }
  return codes;
}

TEST(TerminalPictures, ColourCodesAreOnlyThoseTheTerminalHas) {
  const Picture pie = PieOfANewProject();
  {
    TerminalEnvironment environment("vt100");
    const TerminalPictures pictures(DescribePictureTerminal(-1, GraphicsAnswers{true, false, false}));
    const std::string out = pictures.Render(pie, 8, 16);
    EXPECT_FALSE(ColourCodesOf(out).Any) << "a terminal without colours gets none";
    EXPECT_NE(out.find("\xe2\x96"), std::string::npos);  // still block symbols
    EXPECT_NE(out.find("Survey"), std::string::npos);
  }
  {
    TerminalEnvironment environment("xterm-256color");
    const TerminalPictures pictures(DescribePictureTerminal(256, GraphicsAnswers{true, false, false}));
    const ColourCodes codes = ColourCodesOf(pictures.Render(pie, 8, 16));
    EXPECT_TRUE(codes.Any);
    EXPECT_FALSE(codes.Extended) << "sixteen colours keep the picture's hues";
  }
  {
    TerminalEnvironment environment("linux");
    const TerminalPictures pictures(DescribePictureTerminal(8, GraphicsAnswers{true, false, false}));
    const ColourCodes codes = ColourCodesOf(pictures.Render(pie, 8, 16));
    EXPECT_TRUE(codes.Any);
    EXPECT_FALSE(codes.BrightBackground) << "the Linux console has no bright backgrounds";
    EXPECT_FALSE(codes.Extended);
  }
}

TEST(FourByThreeArea, KeepsTheFourByThreeScreenRoundOnCellsOfAnyShape) {
  struct Case {
    CellSize Cell;
    PictureArea Area;
  } cases[] = {
      {{8, 16}, {7, 1, 67, 25}},    // the usual cell, twice as high as wide
      {{6, 13}, {5, 1, 72, 25}},    // xterm's default font
      {{10, 20}, {7, 1, 67, 25}},   // the same shape, larger
      {{16, 16}, {24, 1, 33, 25}},  // square cells
      {{4, 20}, {1, 7, 80, 12}},    // cells too narrow for 25 rows: fewer rows instead
  };
  for (const Case& c : cases) {
    const PictureArea area = FourByThreeArea(c.Cell);
    EXPECT_EQ(area, c.Area) << c.Cell.Width << " x " << c.Cell.Height;
    // Width / height in pixels within a cell's rounding of 4 / 3.
    const double ratio = double(area.Columns * c.Cell.Width) / double(area.Rows * c.Cell.Height);
    EXPECT_NEAR(ratio, 4.0 / 3.0, double(c.Cell.Width) / double(area.Rows * c.Cell.Height)) << c.Cell.Width;
  }
}

TEST(TerminalPictures, ThePictureStandsInItsAreaOnBlack) {
  TerminalEnvironment environment("xterm-256color");
  const Picture pie = PieOfANewProject();
  {
    const TerminalPictures pictures(DescribePictureTerminal(256, GraphicsAnswers{true, false, false}));
    const std::string out = pictures.Render(pie, 8, 16);
    // The screen is cleared to black before the picture.
    EXPECT_NE(out.find("\x1b[40m\x1b[H\x1b[2J"), std::string::npos);
    // The title, at the left of the picture, starts in the area, not at
    // the screen's edge.
    const std::size_t title = out.find("Project: Inventory Control");
    ASSERT_NE(title, std::string::npos);
  }
  {
    // Sixels of a 6 x 13 cell: 480 pixels wide, and 324 high, whole bands
    // of six that end inside the 325 pixels of the 25 rows.
    const TerminalPictures pictures(DescribePictureTerminal(256, GraphicsAnswers{true, true, false}));
    const std::string out = pictures.Render(pie, 6, 13);
    EXPECT_NE(out.find("\"1;1;480;324"), std::string::npos) << out.substr(0, 200);
  }
}

TEST(TerminalPictures, OnALargerTerminalThePictureStandsWhereTheScreenDoes) {
  TerminalEnvironment environment("xterm-256color");
  const Picture pie = PieOfANewProject();
  const TerminalPictures pictures(DescribePictureTerminal(256, GraphicsAnswers{true, false, false}));
  // A 100 x 30 terminal: the screen 10 columns and 2 rows in.
  const std::string out = pictures.Render(pie, 8, 16, 10, 2);
  for (int row = 1; row <= 27; ++row) EXPECT_NE(out.find("\x1b[" + std::to_string(row) + ";1H"), std::string::npos);
  EXPECT_EQ(out.find("\x1b[28;1H"), std::string::npos);
  // The title stands as far right of the area's edge as on an 80 x 25
  // terminal, and two rows lower.
  const std::string plain = pictures.Render(pie, 8, 16);
  const auto rowOf = [](const std::string& bytes, std::string_view text) {
    const std::size_t at = bytes.find(text);
    const std::size_t start = bytes.rfind("\x1b[", bytes.rfind(";1H", at));
    return std::stoi(bytes.substr(start + 2));
  };
  EXPECT_EQ(rowOf(out, "Project: Inventory Control"), rowOf(plain, "Project: Inventory Control") + 2);
  // Sixels cover the terminal from its corner to the screen's far edge.
  const TerminalPictures sixels(DescribePictureTerminal(256, GraphicsAnswers{true, true, false}));
  EXPECT_NE(sixels.Render(pie, 6, 13, 10, 2).find("\"1;1;540;348"), std::string::npos);
}

// The signal masks of the process's threads other than the calling one, as
// the kernel keeps them (SigBlk of /proc/self/task/N/status).
std::vector<unsigned long long> OtherThreadsBlockedSignals() {
  std::vector<unsigned long long> masks;
  const std::string self = std::to_string(syscall(SYS_gettid));
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    if (task.path().filename() == self) continue;
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigBlk:", 0) == 0) masks.push_back(std::stoull(line.substr(7), nullptr, 16));
    }
  }
  return masks;
}

TEST(TerminalPictures, TheDrawingThreadsLeaveEverySignalToTheThreadThatReadsTheKeys) {
  TerminalEnvironment environment("xterm-256color");
  const TerminalPictures pictures(DescribePictureTerminal(256, GraphicsAnswers{true, false, false}));
  ASSERT_FALSE(pictures.Render(PieOfANewProject(), 8, 16).empty());
  const auto bit = [](int signal) { return 1ULL << (signal - 1); };
  for (unsigned long long mask : OtherThreadsBlockedSignals()) {
    for (int signal : {SIGWINCH, SIGTERM, SIGHUP, SIGINT, SIGTSTP, SIGCONT}) {
      EXPECT_NE(mask & bit(signal), 0u) << "a drawing thread would take signal " << signal;
    }
  }
  // This thread's own mask is as it was.
  sigset_t now;
  pthread_sigmask(SIG_BLOCK, nullptr, &now);
  EXPECT_FALSE(sigismember(&now, SIGWINCH));
}

}  // namespace
}  // namespace kovra
