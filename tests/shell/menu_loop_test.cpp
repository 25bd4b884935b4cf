/*
 * Drives the menu loop with scripted keys and mouse clicks over a small four-item menu and checks
 * which actions ran. Each test installs a scripted console, queues its input and then runs the
 * loop, which returns once the way out is chosen. The actions append their key to a string, so its
 * text gives both which of them ran and in what order.
 */
#include "shell/menu_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "common/scripted_console.h"
#include "shell/menu_table.h"
#include "tests/support/screen_at_delay.h"

namespace kovra {
namespace {

const MenuTable& TestMenu() {
  static const MenuTable table =
      MakeMenuTable(15, 1, 40, "TEST MENU", "footer", 20,
                    {{'1', "One", "first"}, {'2', "Two", "second"}, {'3', "Three", "third"}, {'q', "Quit", "leave"}});
  return table;
}

TEST(MenuLoop, HotKeysRunTheirActionsUntilTheWayOut) {
  ScriptedBackend& script = InstallScriptedConsole();
  // 2, a hot key without an action, Enter on item 1, lower-case q.
  script.Text("231\rq");
  std::string ran;
  int passes = 0;
  RunMenuLoop(TestMenu(), {{'1', [&] { ran += '1'; }}, {'2', [&] { ran += '2'; }}}, {.ExtraLine = [&] { ++passes; }});
  EXPECT_EQ(ran, "211");
  // The extra line runs once for each choice, also for the 3 that has no action and the q that
  // leaves: 2, 3, 1, Enter and q make five.
  EXPECT_EQ(passes, 5);
  EXPECT_EQ(script.KeysLeft(), 0u);
}

// The test menu's items stand from column 23, "1 - One" on row 9.
TEST(MenuLoop, AClickOnAnItemChoosesItAsItsHotKeyAndOtherClicksAndPastesDoNothing) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Click(25, 10).Click(23, 9).Click(30, 9);                           // "2 - Two", the 1, and just past "1 - One"
  // The four items fill rows 9 to 12, so rows 8 and 13 miss them by one row.
  script.Click(1, 1).Click(23, 8).Click(23, 13).Paste("12").Click(28, 12);  // then "q - Quit"
  std::string ran;
  RunMenuLoop(TestMenu(), {{'1', [&] { ran += '1'; }}, {'2', [&] { ran += '2'; }}});
  EXPECT_EQ(ran, "21");
  EXPECT_EQ(script.KeysLeft(), 0u);
}

TEST(MenuLoop, TheWayOutAsksLeavingAndEscapeChoosesIt) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("Q").Escape().Escape();
  int asked = 0;
  // The Q and both Escapes each ask; the first two answers are false and keep the loop going, the
  // third ends it.
  RunMenuLoop(TestMenu(), {}, {.Leaving = [&] { return ++asked == 3; }});
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(script.KeysLeft(), 0u);
}

TEST(MenuLoop, ARefusedKeyShowsItsRefusalInsteadOfTheAction) {
  testing::ScreenAtDelayBackend& script = testing::InstallScreenAtDelayConsole();
  // The refusal is asked anew at each press: the first 1 is refused, 2 runs and lifts the refusal,
  // and the second 1 runs, which leaves "21" and a single delay.
  script.Text("121q");
  bool refuse = true;
  std::string ran;
  const MenuRefusal refusal{.Column = 5, .Row = 25, .Text = "Not now.", .Milliseconds = 1500};
  RunMenuLoop(TestMenu(), {{'1', [&] { ran += '1'; }, [&] { return refuse; }, refusal}, {'2', [&] {
                                                                                           ran += '2';
                                                                                           refuse = false;
                                                                                         }}});
  EXPECT_EQ(ran, "21");
  ASSERT_EQ(script.Snapshots().size(), 1u);
  const auto& shown = script.Snapshots()[0];
  EXPECT_EQ(shown.Milliseconds, 1500);
  EXPECT_EQ(shown.RowText(25).substr(4, 8), "Not now.");
  EXPECT_EQ(shown.At(5, 25).Attr & 0x0F, 12);  // light red
}

}  // namespace
}  // namespace kovra
