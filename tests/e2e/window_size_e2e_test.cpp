#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "harness/workbench_test.h"

// The workbench in a terminal of another size than 80 x 25: the request to
// enlarge a smaller one, which Ctrl-C leaves, and the screen in the middle
// of a larger one.
namespace kovra::e2e {
namespace {

class WindowSize : public WorkbenchTest {
 protected:
  bool RequestShown() { return See("Please enlarge the terminal to at least 80 x 25"); }
};

TEST_F(WindowSize, TheUsualStartAt80x24AsksTheTerminalToGrowAndCtrlCLeaves) {
  terminalRows = 24;
  terminal.MarkOutput();
  Launch({BuiltProgram("kovra")});
  ASSERT_TRUE(RequestShown());
  EXPECT_EQ(terminal.RowText(1).substr(0, 80),
            "Please enlarge the terminal to at least 80 x 25 (it is 80 x 24), or press Ctrl-C");
  EXPECT_TRUE(terminal.RowText(2).starts_with("to leave."));
  EXPECT_NE(terminal.OutputSinceMark().find("\x1b[8;25;80t"), std::string::npos);
  // Other keys are not taken while nothing can be seen.
  terminal.SendText("x");
  terminal.SendKeys("<Esc>");
  ASSERT_TRUE(Quiet());
  EXPECT_FALSE(terminal.Exit().has_value());
  terminal.SendCtrlC();
  const auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->exited);
  EXPECT_EQ(status->signal, SIGINT);
  EXPECT_FALSE(terminal.InAlternateScreen());
}

TEST_F(WindowSize, TheRequestIsWrappedToANarrowTerminal) {
  terminalRows = 24;
  terminalColumns = 40;
  Launch({BuiltProgram("kovra")});
  ASSERT_TRUE(See("Please enlarge the terminal to at"));
  std::string text;
  for (int row = 1; row <= 4; ++row) {
    std::string line = terminal.RowText(row);
    line.erase(line.find_last_not_of(' ') + 1);
    text += (text.empty() || line.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(text, "Please enlarge the terminal to at least 80 x 25 (it is 40 x 24), or press Ctrl-C to leave.");
}

TEST_F(WindowSize, CtrlCOnTheRequestRescuesTheProjectInMemory) {
  StartAtMainMenu();
  terminal.SendText("12 ");
  ASSERT_TRUE(See("ENTER THE PROJECT NAME:"));
  terminal.SendText("Shrunk Window\r");
  ASSERT_TRUE(SeeAt(26, 6, "KOVRA V1.2 PROJECT EDITING MENU"));
  terminal.Resize(24, 80);
  ASSERT_TRUE(RequestShown());
  terminal.SendCtrlC();
  const auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->signal, SIGINT);
  EXPECT_TRUE(terminal.ScreenContains("The project in memory was saved in KOVRARSC.DBF")) << terminal.Dump();
}

TEST_F(WindowSize, ALargerTerminalShowsTheScreenInTheMiddleAndKeepsItThereWhenResized) {
  StartAtMainMenuCentred(30, 100);
  // The main menu's title, 10 columns and 2 rows further in than at 80 x 25.
  EXPECT_EQ(terminal.TextAt(41, 8, 20), "KOVRA V1.2 MAIN MENU");
  EXPECT_EQ(terminal.TextAt(12, 3, 6), "DATE: ");
  // Around the screen: the screen's blue, nothing written.
  for (Position place : {Position{1, 1}, Position{100, 30}, Position{5, 15}, Position{95, 15}}) {
    EXPECT_EQ(terminal.CharAt(place.column, place.row), U' ');
    EXPECT_EQ(terminal.Background(place.column, place.row), 1) << place.column << "," << place.row;
  }
  terminal.Resize(27, 90);
  ASSERT_TRUE(Until([&] { return terminal.TextAt(36, 7, 20) == "KOVRA V1.2 MAIN MENU"; }));
  terminal.SendKeys("<Down>");
  EXPECT_TRUE(Until([&] { return terminal.Cp437At(25 + 5, 10 + 1) == 26; }));
  terminal.Resize(25, 80);
  ASSERT_TRUE(Until([&] { return terminal.TextAt(31, 6, 20) == "KOVRA V1.2 MAIN MENU"; }));
  EXPECT_EQ(terminal.TextAt(2, 1, 6), "DATE: ");
  EXPECT_EQ(terminal.Cp437At(25, 10), 26);
}

}  // namespace
}  // namespace kovra::e2e
