/*
 * Puts a generated unit on disk over an earlier one and checks the source, its backup, the kept
 * base and the reported outcome. The table-driven test lays out the earlier file and the base,
 * calls ReplaceGeneratedSource once and reads the files back. The regeneration test calls it four
 * times in one folder, so a call works on the source and base the call before left. The last test
 * hands outcomes straight to HandChangedSources and touches no files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "codegen/generated_bases.h"
#include "codegen/generated_source.h"
#include "common/file_exists.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

using Kind = SourceOutcome::Kind;

// A unit as generated last time (the base), as generated now (a comment
// line changed), as the analyst filled it in (a line of code), and both.
const std::string Base = "UNIT CALC;\r\n{ * one * }\r\n{ * two * }\r\nBegin\r\nEnd;\r\n";
const std::string NewText = "UNIT CALC;\r\n{ * ONE * }\r\n{ * two * }\r\nBegin\r\nEnd;\r\n";
const std::string HandWork = "UNIT CALC;\r\n{ * one * }\r\n{ * two * }\r\nBegin\r\n  X := 1;\r\nEnd;\r\n";
const std::string Merged = "UNIT CALC;\r\n{ * ONE * }\r\n{ * two * }\r\nBegin\r\n  X := 1;\r\nEnd;\r\n";
// Changes the very line that NewText changes, so neither side can be taken without losing the
// other. HandWork adds its line elsewhere and therefore merges.
const std::string Clashing = "UNIT CALC;\r\n{ * mine * }\r\n{ * two * }\r\nBegin\r\nEnd;\r\n";
const std::string Conflicted =
    "UNIT CALC;\r\n<<<<<<< your changes\r\n{ * mine * }\r\n=======\r\n{ * ONE * }\r\n>>>>>>> generated\r\n"
    "{ * two * }\r\nBegin\r\nEnd;\r\n";

// One starting state and what a single call must make of it. An empty optional means that the file
// is absent, which is not the same as a file without bytes.
struct Case {
  const char* Name;
  std::optional<std::string> Earlier;  // the file there before, if any
  std::optional<std::string> KeptBase;
  std::string Text;
  Kind What;
  std::string Source;              // the file afterwards
  std::optional<std::string> Bak;  // CALC.BAK afterwards, if any
  int Conflicts = 0;
};

// The rows copy the strings above, so those must stay defined earlier in the file. The conflict
// left from the last run has base and new text equal: nothing new was generated, yet the markers
// still in the source give one conflict, and no backup is made. The row with a zero byte passes
// the length, 12 + 1 + 2 = 15, because a string built from the bare literal would end at that
// byte.
const Case Cases[] = {
    {"NoFileYet", std::nullopt, std::nullopt, NewText, Kind::Written, NewText, std::nullopt},
    {"UntouchedTakesTheNewText", Base, Base, NewText, Kind::Written, NewText, std::nullopt},
    {"AlreadyTheNewText", NewText, Base, NewText, Kind::AlreadyThere, NewText, std::nullopt},
    {"HandWorkWithNothingNewStays", HandWork, Base, Base, Kind::HandChangesStay, HandWork, std::nullopt},
    {"HandWorkMergedIntoTheNewText", HandWork, Base, NewText, Kind::Merged, Merged, HandWork},
    {"HandChangeOnALineTheGeneratorChanges", Clashing, Base, NewText, Kind::Conflicts, Conflicted, Clashing, 1},
    {"ConflictLeftFromTheLastRunStillCounts", Conflicted, NewText, NewText, Kind::Conflicts, Conflicted, std::nullopt,
     1},
    {"NoBaseTakesTheNewTextAndKeepsTheFile", HandWork, std::nullopt, NewText, Kind::NotMerged, NewText, HandWork},
    {"NotTextIsNotMerged", std::string("UNIT CALC;\r\n\0\r\n", 15), Base, NewText, Kind::NotMerged, NewText,
     std::string("UNIT CALC;\r\n\0\r\n", 15)},
};

// A new fixture object is made for every row, so no row sees the files of another through folder_.
class HandChanges : public ::testing::TestWithParam<Case> {
 protected:
  TempFolder folder_;
};

TEST_P(HandChanges, AreKeptWhenTheSourceIsWrittenAgain) {
  const Case& c = GetParam();
  if (c.Earlier) WriteFileBytes("CALC.PAS", *c.Earlier);
  // Without a kept base nothing is written here, not even the folder, so the call itself has to
  // cope with both missing.
  if (c.KeptBase) {
    std::filesystem::create_directories(GeneratedBaseFolder);
    WriteFileBytes(GeneratedBasePath("CALC.PAS"), *c.KeptBase);
  }
  // The base must move on even when the source is left alone: in AlreadyTheNewText the file keeps
  // its bytes, but the base goes from Base to NewText.
  const SourceOutcome outcome = ReplaceGeneratedSource("CALC.PAS", c.Text);
  EXPECT_EQ(outcome.What, c.What);
  EXPECT_EQ(outcome.Conflicts, c.Conflicts);
  EXPECT_EQ(ReadFileBytes("CALC.PAS"), c.Source);
  // Checked in both directions: a backup that no row asked for fails just as a missing one does.
  EXPECT_EQ(FileExists("CALC.BAK"), c.Bak.has_value());
  if (c.Bak) {
    EXPECT_EQ(ReadFileBytes("CALC.BAK"), *c.Bak);
  }
  EXPECT_EQ(outcome.Kept, c.Bak ? "CALC.BAK" : "");
  // The next run merges against what was generated now.
  EXPECT_EQ(ReadFileBytes(GeneratedBasePath("CALC.PAS")), c.Text);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HandChanges, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& param) { return param.param.Name; });

// Three regenerations, each after the analyst changed the unit again: each
// hand-written version is kept, none over another.
TEST(HandChangesOverRegenerations, KeepEveryHandWrittenVersion) {
  TempFolder folder;
  std::string generated = Base;
  // With no file there yet, this writes the plain unit and leaves the base that the first merge in
  // the loop needs.
  ReplaceGeneratedSource("CALC.PAS", generated);
  std::vector<std::string> versions;
  for (int run = 1; run <= 3; ++run) {
    // The hand line goes at the end and the generated line at the front, with the unit between
    // them, so the two sides never touch the same place and each run merges without a conflict.
    const std::string hand = ReadFileBytes("CALC.PAS") + "{ hand " + std::to_string(run) + " }\r\n";
    WriteFileBytes("CALC.PAS", hand);
    versions.push_back(hand);
    // Built on the last generated text, not on the merged file, so the hand lines never enter the
    // generated side.
    generated = "{ run " + std::to_string(run) + " }\r\n" + generated;
    EXPECT_EQ(ReplaceGeneratedSource("CALC.PAS", generated).What, Kind::Merged);
  }
  // The newest backup has the name .BAK and the older ones are numbered from the oldest: after
  // three runs BK1 holds run 1, BK2 run 2 and BAK run 3.
  EXPECT_EQ(ReadFileBytes("CALC.BK1"), versions[0]);
  EXPECT_EQ(ReadFileBytes("CALC.BK2"), versions[1]);
  EXPECT_EQ(ReadFileBytes("CALC.BAK"), versions[2]);
  EXPECT_EQ(ReadFileBytes("CALC.PAS"),
            "{ run 3 }\r\n{ run 2 }\r\n{ run 1 }\r\n" + Base + "{ hand 1 }\r\n{ hand 2 }\r\n{ hand 3 }\r\n");
}

// The line a run ends with counts the hand-changed sources by what became
// of them.
TEST(HandChangedSourcesCount, EndsTheRunWithOneLine) {
  HandChangedSources count;
  EXPECT_EQ(count.ClosingLine(), "");
  // Sources without hand changes must leave the closing line empty, so that an ordinary run ends
  // without it.
  count.Count({Kind::Written, "", 0});
  count.Count({Kind::AlreadyThere, "", 0});
  EXPECT_EQ(count.ClosingLine(), "");
  count.Count({Kind::Merged, "A.BAK", 0});
  count.Count({Kind::HandChangesStay, "", 0});
  count.Count({Kind::Conflicts, "B.BAK", 3});
  count.Count({Kind::NotMerged, "C.BAK", 0});
  // Files are counted, not conflicts: the source with 3 conflicts adds 1. HandChangesStay goes in
  // with the merged ones, so 2 + 1 + 1 gives the 4.
  EXPECT_EQ(count.ClosingLine(), "Hand-changed sources kept: 4 (2 merged, 1 with conflicts, 1 only as .BAK).");
}

}  // namespace
}  // namespace kovra::testing
