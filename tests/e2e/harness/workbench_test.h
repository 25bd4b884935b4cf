#pragma once
#include <string>
#include <utility>
#include <vector>

#include "harness/built_programs.h"
#include "harness/pty_test.h"

namespace kovra::e2e {

// A test of the workbench on a terminal: the start-up walk every such test
// begins with, written once.
class WorkbenchTest : public PtyTest {
 protected:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  // Starts the workbench (or another build of it) and waits for its title screen.
  void StartAtTitle(const std::string& program = BuiltProgram("kovra"), Environment environment = {}) {
    Launch({program}, std::move(environment));
    ASSERT_TRUE(SeeAt(35, 2, "K.O.V.R.A."));
  }
  // Starts the workbench and goes past the title and configuration screens
  // (any key leaves each) to the main menu.
  void StartAtMainMenu(Environment environment = {}) {
    StartAtTitle(BuiltProgram("kovra"), std::move(environment));
    if (HasFatalFailure()) return;
    terminal.SendText("x");
    ASSERT_TRUE(SeeAt(30, 8, "CONFIGURATION LOADED"));
    terminal.SendText("x");
    ASSERT_TRUE(InMainMenu());
  }
  bool InMainMenu() { return SeeAt(31, 6, "KOVRA V1.2 MAIN MENU"); }
};

}  // namespace kovra::e2e
