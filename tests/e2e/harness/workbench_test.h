#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "harness/built_programs.h"
#include "harness/pty_test.h"

namespace kovra::e2e {

// A test of the workbench on a terminal: the start-up walk every such test
// begins with, and a restart in the same folder, written once.
class WorkbenchTest : public PtyTest {
 protected:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  // Starts the workbench (or another build of it) and waits for its title screen.
  void StartAtTitle(const std::string& program = BuiltProgram("kovra"), Environment environment = {}) {
    StartOptions options;
    options.argv = {program};
    options.environment = std::move(environment);
    StartAtTitle(std::move(options));
  }
  // The same with every start option (a wrapper, a terminal size); the
  // test's folder is the working folder.
  void StartAtTitle(StartOptions options) {
    options.workingDirectory = folder.Path();
    lastStart_ = options;
    // On a larger terminal the screen stands in the middle.
    right_ = std::max(0, (options.columns - 80) / 2);
    down_ = std::max(0, (options.rows - 25) / 2);
    terminal.Start(options);
    ASSERT_TRUE(SeeAt(35 + right_, 2 + down_, "K.O.V.R.A."));
  }
  // Starts the workbench and goes past the title and configuration screens
  // (any key leaves each) to the main menu.
  void StartAtMainMenu(Environment environment = {}) {
    StartAtTitle(BuiltProgram("kovra"), std::move(environment));
    if (HasFatalFailure()) return;
    PassTheStartScreens();
  }
  // The same on a terminal larger than 80 x 25, where the screen stands in
  // the middle: every place (columns - 80) / 2 and (rows - 25) / 2 further in.
  void StartAtMainMenuCentred(int rows, int columns) {
    StartOptions options;
    options.argv = {BuiltProgram("kovra")};
    options.rows = rows;
    options.columns = columns;
    StartAtTitle(std::move(options));
    if (HasFatalFailure()) return;
    PassTheStartScreens();
  }
  // Starts the workbench and loads project `number` of the project file in
  // the folder; ends at the project management menu.
  void StartAtLoadedProject(int number, Environment environment = {}) {
    StartAtMainMenu(std::move(environment));
    if (HasFatalFailure()) return;
    LoadProject(number);
  }
  // From the title screen to the main menu.
  void PassTheStartScreens() {
    terminal.SendText("x");
    ASSERT_TRUE(SeeAt(30 + right_, 8 + down_, "CONFIGURATION LOADED"));
    terminal.SendText("x");
    ASSERT_TRUE(InMainMenu());
  }
  // From the main menu, project management's Load with project `number`;
  // ends at the project management menu with the project loaded.
  void LoadProject(int number) {
    terminal.SendText("1");
    ASSERT_TRUE(SeeAt(24, 6, "KOVRA V1.2 PROJECT MANAGEMENT MENU"));
    terminal.SendText("1");
    ASSERT_TRUE(SeeAt(1, 4, "LOAD WHAT NUMBER ? "));
    terminal.SendText(std::to_string(number) + "\r");
    ASSERT_TRUE(See("HAS BEEN LOADED."));
    terminal.SendText("x");
    ASSERT_TRUE(SeeAt(24, 6, "KOVRA V1.2 PROJECT MANAGEMENT MENU"));
  }
  // Ends the run (a hang-up when it still runs) and starts the workbench
  // again as it was last started, on a fresh terminal, at its title screen;
  // what the last run left in the folder stays.
  void Restart() {
    terminal.Reset();
    StartAtTitle(lastStart_);
  }
  void RestartAtMainMenu() {
    Restart();
    if (HasFatalFailure()) return;
    PassTheStartScreens();
  }
  bool InMainMenu() { return SeeAt(31 + right_, 6 + down_, "KOVRA V1.2 MAIN MENU"); }

 private:
  StartOptions lastStart_;  // of the last StartAtTitle
  int right_ = 0;           // how far in the screen stands on the terminal
  int down_ = 0;
};

}  // namespace kovra::e2e
