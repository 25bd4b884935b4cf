// The help viewer as a user meets it: started by hand, where it must not
// take the screen but say what it is for, and started from the workbench's Help item, which must get its
// terminal back afterwards.
#include <string>
#include <vector>

#include "harness/built_programs.h"
#include "harness/workbench_test.h"
#include "shell/help_launch.h"

namespace kovra::e2e {
namespace {

// Held as a std::string so that kLaunch + "X" below concatenates, and so that the value can go
// straight into the argument vectors.
const std::string kLaunch(HelpLaunchArgument);

class HelpViewerByHand : public PtyTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(HelpViewerByHand, SaysWhatItIsForAndEndsWithoutTakingTheScreen) {
  std::vector<std::string> argv = {BuiltProgram("kovrahlp")};
  argv.insert(argv.end(), GetParam().begin(), GetParam().end());
  Launch(argv);
  const auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->exited);
  EXPECT_EQ(status->code, 2);
  EXPECT_FALSE(terminal.AlternateScreenUsed());
  EXPECT_TRUE(terminal.ScreenContains("run kovra and choose Help"));
  EXPECT_TRUE(terminal.ScreenContains("Usage: kovrahlp"));
}

// Shifts the ASCII capitals and leaves other bytes alone, whatever the locale: 'K' - 'A' + 'a'
// gives 'k'.
std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return text;
}

// The four cases are no argument, the right one in the wrong case, the right one with a character
// too many, and the right one in second place. The second case differs from the real argument only
// while that argument contains a capital letter.
INSTANTIATE_TEST_SUITE_P(WrongArguments, HelpViewerByHand,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{Lower(kLaunch)},
                                           std::vector<std::string>{kLaunch + "X"},
                                           std::vector<std::string>{"other", kLaunch}));

class HelpViewerWithTheArgument : public PtyTest {};

TEST_F(HelpViewerWithTheArgument, ShowsItsMenusInYellowOnBlueAndRestoresTheTerminal) {
  Launch({BuiltProgram("kovrahlp"), kLaunch});
  // Stopping here when the title is missing matters: Find below is dereferenced without a check of
  // its own.
  ASSERT_TRUE(terminal.WaitForText("KOVRA V1.2 MAIN HELP MENU"));
  const auto title = terminal.Find("KOVRA V1.2 MAIN HELP MENU");
  EXPECT_EQ(terminal.Foreground(title->column, title->row), 14);
  EXPECT_EQ(terminal.Background(title->column, title->row), 1);
  EXPECT_TRUE(terminal.InAlternateScreen());

  terminal.SendKeys("3");
  ASSERT_TRUE(terminal.WaitForTextAt(32, 1, "SYSTEM SET-UP HELP"));
  terminal.SendKeys("<F1>");  // any key, an extended one too, returns
  ASSERT_TRUE(terminal.WaitForText("KOVRA V1.2 MAIN HELP MENU"));

  // On the main help menu Esc ends the viewer, while a page or submenu goes back to this menu
  // first.
  terminal.SendKeys("<Esc>");
  const auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->exited);
  EXPECT_EQ(status->code, 0);
  EXPECT_FALSE(terminal.InAlternateScreen());
  EXPECT_TRUE(terminal.CursorVisible());
}

class HelpFromTheWorkbench : public WorkbenchTest {};

TEST_F(HelpFromTheWorkbench, TheHelpItemRunsTheViewerAndTheWorkbenchTakesTheTerminalBack) {
  StartAtMainMenu();

  terminal.SendKeys("6");
  ASSERT_TRUE(terminal.WaitForText("KOVRA V1.2 MAIN HELP MENU"));
  terminal.SendKeys("2");
  ASSERT_TRUE(terminal.WaitForText("KOVRA V1.2 EDITOR HELP MENU"));
  terminal.SendKeys("<Esc>");
  ASSERT_TRUE(terminal.WaitForText("KOVRA V1.2 MAIN HELP MENU"));
  terminal.SendKeys("r");

  // The workbench's main menu again, in its own colours, and it takes keys:
  // Down moves the pointer from item 1 (row 9) to item 2 (row 10).
  ASSERT_TRUE(terminal.WaitForText("KOVRA V1.2 MAIN MENU"));
  EXPECT_TRUE(terminal.InAlternateScreen());
  const auto title = terminal.Find("KOVRA V1.2 MAIN MENU");
  EXPECT_EQ(terminal.Foreground(title->column, title->row), 15);
  EXPECT_EQ(terminal.Background(title->column, title->row), 1);
  ASSERT_TRUE(terminal.WaitFor([&] { return terminal.CharAt(25, 9) == U'\u2192'; }));
  terminal.SendKeys("<Down>");
  EXPECT_TRUE(terminal.WaitFor([&] { return terminal.CharAt(25, 10) == U'\u2192'; }));

  // And the help viewer can be called again.
  terminal.SendKeys("6");
  ASSERT_TRUE(terminal.WaitForText("KOVRA V1.2 MAIN HELP MENU"));
  terminal.SendKeys("<Esc>");
  ASSERT_TRUE(terminal.WaitForText("KOVRA V1.2 MAIN MENU"));

  terminal.SendKeys("E");
  ASSERT_TRUE(terminal.WaitForText("QUIT ??"));
  terminal.SendKeys("Y");
  const auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(status->code, 0);
}

}  // namespace
}  // namespace kovra::e2e
