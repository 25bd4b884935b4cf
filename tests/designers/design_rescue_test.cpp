#include "designers/design_rescue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/terminal_rescue.h"
#include "tests/support/child_run.h"
#include "tests/support/home_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using namespace kovra::testing;
namespace fs = std::filesystem;

// HOME at a folder of the test's own, with the design's rescue in place.
using HomeFolder = RescueHomeFolder<InstallDesignRescue, RescueDesign>;

std::string Said() { return SaidBy(RescueDesign); }

TEST(DesignRescue, AnOpenDesignReplacesItsTokenFileAsLeavingWould) {
  TempFolder folder;
  HomeFolder home;
  WriteFileBytes("CUSTFORM.TKN", "the old design");
  {
    DesignRescue design("CUSTFORM.TKN", "form");
    EXPECT_EQ(RescueDesign(0), nullptr) << "nothing kept yet";
    design.Keep("first");
    design.Keep("the design now");
    EXPECT_EQ(Said(), "The form being designed was saved in CUSTFORM.TKN.\n");
  }
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN"), "the design now");
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"CUSTFORM.TKN"});
  EXPECT_EQ(RescueDesign(0), nullptr) << "the designer was left";
  DesignRescue nameless("", "form");
  nameless.Keep("a module without a file name");
  EXPECT_EQ(RescueDesign(0), nullptr);
}

// The replaced token file keeps its permission bits.
TEST(DesignRescue, TheReplacedTokenFileKeepsItsMode) {
  TempFolder folder;
  HomeFolder home;
  WriteFileBytes("CUSTFORM.TKN", "the old design");
  fs::permissions("CUSTFORM.TKN", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  DesignRescue design("CUSTFORM.TKN", "form");
  design.Keep("the design now");
  EXPECT_EQ(Said(), "The form being designed was saved in CUSTFORM.TKN.\n");
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN"), "the design now");
  EXPECT_EQ(fs::status("CUSTFORM.TKN").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// In a folder everyone may write, another user (nobody) plants a link
// under the name the rescue writes first, pointing at a file of the
// analyst's: the rescue never writes through it, takes the next name, and
// the token file gets the design.
TEST(DesignRescue, ALinkPlantedUnderTheRescueNameIsNeverFollowed) {
  TempFolder folder;
  HomeFolder home;
  LetEveryoneWriteTheFolder();
  WriteFileBytes("PRECIOUS.DAT", "the analyst's own");
  WriteFileBytes("CUSTFORM.TKN", "the old design");
  const ProgramRun planted =
      RunInChild([] { ASSERT_EQ(symlink("PRECIOUS.DAT", "CUSTFORM.TKN.rescue"), 0); }, ChildUser::Unprivileged);
  ASSERT_EQ(planted.ExitCode, 0) << planted.Err;
  DesignRescue design("CUSTFORM.TKN", "form");
  design.Keep("the design now");
  EXPECT_EQ(Said(), "The form being designed was saved in CUSTFORM.TKN.\n");
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN"), "the design now");
  EXPECT_FALSE(fs::is_symlink("CUSTFORM.TKN"));
  EXPECT_EQ(ReadFileBytes("PRECIOUS.DAT"), "the analyst's own");
  EXPECT_TRUE(fs::is_symlink("CUSTFORM.TKN.rescue"));
}

// The analyst (nobody here, whom permission bits stop) has a token file
// the save just refused to write: the rescue leaves it as it is, keeps the
// design beside it under a name of its own, and names that copy. A link
// as token file is left alone the same way.
TEST(DesignRescue, ATokenFileThatMayNotBeWrittenIsLeftAndTheDesignKeptBesideIt) {
  TempFolder folder;
  HomeFolder home;
  LetEveryoneWriteTheFolder();
  WriteFileBytes("CUSTFORM.TKN", "the old design");
  fs::permissions("CUSTFORM.TKN", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  WriteFileBytes("ELSEWHERE.TKN", "linked");
  fs::create_symlink("ELSEWHERE.TKN", "LINKED.TKN");
  const ProgramRun run = RunInChild(
      [] {
        for (const char* name : {"CUSTFORM.TKN", "LINKED.TKN"}) {
          DesignRescue design(name, "form");
          design.Keep("the design now");
          std::fputs(Said().c_str(), stdout);
        }
      },
      ChildUser::Unprivileged);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "The form being designed was saved in CUSTFORM.TKN.rescue, beside CUSTFORM.TKN, which may not be "
            "written.\n"
            "The form being designed was saved in LINKED.TKN.rescue, beside LINKED.TKN, which may not be written.\n");
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN"), "the old design");
  EXPECT_EQ(fs::status("CUSTFORM.TKN").permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN.rescue"), "the design now");
  EXPECT_EQ(ReadFileBytes("ELSEWHERE.TKN"), "linked");
  EXPECT_EQ(ReadFileBytes("LINKED.TKN.rescue"), "the design now");
}

// A module file name with control bytes in it is shown as the screens show
// it: no escape sequence reaches the terminal through the rescue's lines.
TEST(DesignRescue, NamesInTheReportAreShownAsTheScreensShowThem) {
  TempFolder folder;
  HomeFolder home;
  DesignRescue design("A\x1B]0;X\x07.TKN", "form");
  design.Keep("the design now");
  EXPECT_EQ(Said(), "The form being designed was saved in A\u2190]0;X\u2022.TKN.\n");
  EXPECT_EQ(ReadFileBytes("A\x1B]0;X\x07.TKN"), "the design now");
}

}  // namespace
}  // namespace kovra
