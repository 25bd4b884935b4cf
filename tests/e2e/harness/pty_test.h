#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "harness/pty_terminal.h"
#include "tests/support/temp_folder.h"

namespace kovra::e2e {

// A test with a program on a terminal, run in a fresh empty folder that is
// removed afterwards (the folder is also the test's current folder while it
// runs). When the test fails, the screen as it stood at the end is printed.
//
//   class MainMenu : public kovra::e2e::PtyTest {};
//   TEST_F(MainMenu, QuitsOnEscape) {
//     Launch({kovra::e2e::BuiltProgram("kovra")});
//     ASSERT_TRUE(terminal.WaitForText("..."));
//     terminal.SendKeys("<Esc>");
//     ...
//   }
class PtyTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (HasFailure()) std::cerr << "The screen at the end of the test:\n" << terminal.Dump();
  }

  // Waits for a text (anywhere, or at a place), or for a condition, and then
  // for the program to finish drawing the screen that holds it: a screen is
  // read only once the program waits for a key or pauses
  // (PtyTerminal::WaitUntilSettled).
  bool See(std::string_view text) { return terminal.WaitForText(text) && Quiet(); }
  bool SeeAt(int column, int row, std::string_view text) {
    return terminal.WaitForTextAt(column, row, text) && Quiet();
  }
  bool Until(const std::function<bool()>& condition) { return terminal.WaitFor(condition) && Quiet(); }
  bool Quiet() { return terminal.WaitUntilSettled(); }

  // Starts `argv` in the test's folder, on a terminal of terminalRows x
  // terminalColumns.
  void Launch(std::vector<std::string> argv, std::vector<std::pair<std::string, std::string>> environment = {}) {
    StartOptions options;
    options.argv = std::move(argv);
    options.environment = std::move(environment);
    options.workingDirectory = folder.Path();
    options.rows = terminalRows;
    options.columns = terminalColumns;
    terminal.Start(options);
  }

  // The size of the terminal the next Launch starts on.
  int terminalRows = 25;
  int terminalColumns = 80;

  // Declared first so that it outlives the program that works in it.
  kovra::testing::TempFolder folder;
  PtyTerminal terminal;
};

}  // namespace kovra::e2e
