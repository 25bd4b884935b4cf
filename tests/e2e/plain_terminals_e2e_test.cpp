#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "harness/workbench_test.h"

// Terminals the workbench cannot draw its screen on, and terminals whose
// user wants no colours.
namespace kovra::e2e {
namespace {

class PlainTerminals : public WorkbenchTest {};

TEST_F(PlainTerminals, ATerminalWithoutCursorAddressingIsRefusedAtTheStart) {
  for (const char* term : {"dumb"}) {
    PtyTerminal plain;
    StartOptions options;
    options.argv = {BuiltProgram("kovra")};
    options.workingDirectory = folder.Path();
    options.environment = {{"TERM", term}};
    plain.Start(options);
    const auto status = plain.WaitExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->code, 1);
    EXPECT_TRUE(plain.ScreenContains(std::string("kovra: the terminal \"") + term + "\" cannot place the cursor"))
        << plain.Dump();
    EXPECT_FALSE(plain.AlternateScreenUsed());
  }
}

// Any select graphic rendition that sets a colour: 30-49 (39 and 49 being
// the terminal's own colours, left alone), 90-107, and 38/48 forms.
bool SendsColour(const std::string& output) {
  static const std::regex sgr("\x1b\\[([0-9;]*)m");
  for (auto it = std::sregex_iterator(output.begin(), output.end(), sgr); it != std::sregex_iterator(); ++it) {
    const std::string parameters = (*it)[1];
    std::size_t at = 0;
    while (at <= parameters.size()) {
      const std::size_t end = std::min(parameters.find(';', at), parameters.size());
      const int n = end > at ? std::stoi(parameters.substr(at, end - at)) : 0;
      if ((n >= 30 && n <= 48 && n != 39) || (n >= 90 && n <= 107)) return true;
      at = end + 1;
    }
  }
  return false;
}

TEST_F(PlainTerminals, NoColourSendsNoColourAndKeepsHighlightsAndRefusalsApart) {
  terminal.MarkOutput();
  StartAtMainMenu({{"NO_COLOR", "1"}});
  // The date line's bar is in reverse video, the menu's items are plain.
  EXPECT_EQ(terminal.Background(2, 1), 7);
  EXPECT_EQ(terminal.Background(23, 9), 0);
  terminal.SendText("1");
  ASSERT_TRUE(See("KOVRA V1.2 PROJECT MANAGEMENT MENU"));
  terminal.SendText("3");
  ASSERT_TRUE(SeeAt(18, 25, "Cannot save a project that is not in Memory"));
  EXPECT_NE(terminal.Background(18, 25), 0) << "the refusal stands out in reverse video";
  EXPECT_FALSE(SendsColour(terminal.OutputSinceMark()));
}

TEST_F(PlainTerminals, TheNoColourOptionDoesTheSame) {
  terminal.MarkOutput();
  Launch({BuiltProgram("kovra"), "--no-color"});
  ASSERT_TRUE(SeeAt(35, 2, "K.O.V.R.A."));
  EXPECT_FALSE(SendsColour(terminal.OutputSinceMark()));
}

}  // namespace
}  // namespace kovra::e2e
