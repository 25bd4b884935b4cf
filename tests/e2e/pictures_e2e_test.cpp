// The pie chart on terminals that answer the workbench's question about
// pictures in different ways: with sixels, without, or not at all. The
// answers must decide the picture and never reach the keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/built_programs.h"
#include "harness/pty_terminal.h"
#include "tests/support/temp_folder.h"

namespace kovra::e2e {
namespace {

namespace fs = std::filesystem;

// A project with every phase done, as the project file's fuzz seeds keep it.
const fs::path kProjectFile = fs::path(KOVRA_PROJECT_SEEDS) / "phases_done_with_a_design";

struct Answering {
  const char* name;
  std::string deviceAttributes;  // see StartOptions::deviceAttributes
  bool sixels;
};

class PieChartOnATerminal : public ::testing::TestWithParam<Answering> {
 protected:
  void SetUp() override {
    fs::copy_file(kProjectFile, folder.Path() / "KOVRAPRJ.DBF");
    StartOptions options;
    options.argv = {BuiltProgram("kovra")};
    options.workingDirectory = folder.Path();
    options.deviceAttributes = GetParam().deviceAttributes;
    terminal.Start(options);
  }

  bool Step(std::string_view keys, std::string_view expected) {
    terminal.SendText(keys);
    return terminal.WaitForText(expected);
  }

  testing::TempFolder folder;
  PtyTerminal terminal;
};

TEST_P(PieChartOnATerminal, TheAnswerDecidesThePictureAndNeverReachesTheKeys) {
  ASSERT_TRUE(terminal.WaitForText("Please Press any key to Continue."));
  ASSERT_TRUE(Step("xx", "KOVRA V1.2 MAIN MENU"));
  ASSERT_TRUE(Step("1", "KOVRA V1.2 PROJECT MANAGEMENT MENU"));
  ASSERT_TRUE(Step("1", "LOAD WHAT NUMBER ?"));
  ASSERT_TRUE(Step("1\r", "HAS BEEN LOADED."));
  ASSERT_TRUE(Step("x", "KOVRA V1.2 PROJECT MANAGEMENT MENU"));
  ASSERT_TRUE(Step("6", "KOVRA V1.2 PROJECT UTILITIES MENU"));

  terminal.MarkOutput();
  terminal.SendText("3");
  ASSERT_TRUE(terminal.WaitUntilSettled());
  const std::string& picture = terminal.OutputSinceMark();
  // The question was asked once, at this first picture.
  EXPECT_NE(picture.find("\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c"), std::string::npos);
  if (GetParam().sixels) {
    EXPECT_NE(picture.find("\x1bP0;1;0q"), std::string::npos) << "a sixel image";
  } else {
    EXPECT_EQ(picture.find("\x1bP0;1;0q"), std::string::npos);
    EXPECT_TRUE(terminal.ScreenContains("=16.7%")) << "the legend as text among block symbols";
  }
  // The picture waits for a key of the user's, not for one the answer made.
  EXPECT_FALSE(terminal.ScreenContains("KOVRA V1.2 PROJECT UTILITIES MENU"));
  ASSERT_TRUE(Step("x", "KOVRA V1.2 PROJECT UTILITIES MENU"));
  EXPECT_FALSE(terminal.ScreenContains("=16.7%"));

  // A second picture asks no more.
  terminal.MarkOutput();
  terminal.SendText("3");
  ASSERT_TRUE(terminal.WaitUntilSettled());
  EXPECT_EQ(terminal.OutputSinceMark().find("\x1b[c"), std::string::npos);
  ASSERT_TRUE(Step("x", "KOVRA V1.2 PROJECT UTILITIES MENU"));
}

INSTANTIATE_TEST_SUITE_P(Answers, PieChartOnATerminal,
                         ::testing::Values(Answering{"Sixels", "\x1b[?63;1;2;4;6;9;15;22c", true},
                                           Answering{"NoSixels", "\x1b[?62;22c", false},
                                           Answering{"NoAnswer", "none", false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kovra::e2e
