// The command lines of the six programs as a user tries them: --help and
// --version, a wrong option, and each one's manual page as man renders it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness/built_programs.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace kovra::e2e {
namespace {

using testing::ProgramRun;
using testing::RunProgram;
using testing::TempFolder;

// Each name serves as the program to run, the name expected in its output and the name of its
// manual page, so all three must agree for a program added here.
const std::vector<std::string> kPrograms = {"kovra", "kovrahlp", "menucast", "scrncast", "cfilter", "makepro"};

class EveryProgram : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryProgram, HelpPrintsAShortUsageOnStandardOutput) {
  // The folder is made before the run, so a file found in it afterwards was left by the program.
  TempFolder folder;
  const ProgramRun run = RunProgram(BuiltProgram(GetParam()), {"--help"});
  EXPECT_EQ(run.ExitCode, 0);
  // rfind with position 0 can match only at the very start, which makes this a test of the prefix.
  EXPECT_EQ(run.Out.rfind("Usage: " + GetParam(), 0), 0u) << run.Out;
  EXPECT_NE(run.Out.find("--version"), std::string::npos);
  EXPECT_EQ(run.Err, "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "nothing is written";
}

TEST_P(EveryProgram, VersionPrintsTheNameAndTheVersion) {
  const ProgramRun run = RunProgram(BuiltProgram(GetParam()), {"--version"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Out, GetParam() + " (KOVRA) 1.2\n");
  EXPECT_EQ(run.Err, "");
}

TEST_P(EveryProgram, AWrongOptionGivesTheUsageOnStandardErrorAndExitCode2) {
  TempFolder folder;
  const ProgramRun run = RunProgram(BuiltProgram(GetParam()), {"--no-such-option"});
  EXPECT_EQ(run.ExitCode, 2);
  // cfilter has a usage line of its own form. The text is searched for anywhere, so a message
  // about the bad option may come before it.
  EXPECT_NE(run.Err.find(GetParam() == "cfilter" ? "cfilter <infile >outfile" : "Usage: " + GetParam()),
            std::string::npos)
      << run.Err;
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_P(EveryProgram, HasAManualPageThatManRendersWithoutWarnings) {
  const std::string page = std::string(KOVRA_MAN_DIR) + "/" + GetParam() + ".1";
  // The page is required before the check for man, so a missing page fails even where man is not
  // installed.
  ASSERT_TRUE(std::filesystem::exists(page)) << page;
  if (!std::filesystem::exists("/usr/bin/man")) GTEST_SKIP() << "man is not installed";
  testing::ProgramOptions options;
  // -l makes man format the given file instead of searching for an installed page. The warnings go
  // to standard error, so that stream must stay empty.
  const ProgramRun run = RunProgram("/usr/bin/man", {"--warnings", "-l", page}, options);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Err, "") << "man's warnings";
  for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS"}) {
    EXPECT_NE(run.Out.find(section), std::string::npos) << GetParam() << ": " << section;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, EveryProgram, ::testing::ValuesIn(kPrograms));

TEST(Kovrahlp, ByHandSaysItIsStartedFromTheWorkbench) {
  // Neither a start without arguments nor one with a stray argument may get further than the hint
  // and exit code 2.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, std::vector<std::string>{"x"}}) {
    const ProgramRun run = RunProgram(BuiltProgram("kovrahlp"), arguments);
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find("run kovra and choose Help"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
}

}  // namespace
}  // namespace kovra::e2e
