#include "codegen/numbered_backup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra::testing {
namespace {

TEST(NumberedBackup, NamesReplaceTheExtension) {
  EXPECT_EQ(BackupName("CALC.PAS", 0), "CALC.BAK");
  EXPECT_EQ(BackupName("CALC.PAS", 1), "CALC.BK1");
  EXPECT_EQ(BackupName("PROSOURC.PAS", 9), "PROSOURC.BK9");
}

// Eleven sources kept one after the other: none replaces an earlier one
// until ten are kept; the eleventh makes the oldest go, and the names stay
// in order, CALC.BK1 the oldest and CALC.BAK the newest.
TEST(NumberedBackup, NeverReplacesAnEarlierBackupAndDropsTheOldestPastNine) {
  TempFolder folder;
  const auto version = [](int k) { return "version " + std::to_string(k) + "\r\n"; };
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(KeepEarlierSource("CALC.PAS", version(k)), "CALC.BAK");
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"CALC.BAK", "CALC.BK1", "CALC.BK2"}));
  EXPECT_EQ(ReadFileBytes("CALC.BK1"), version(1));
  EXPECT_EQ(ReadFileBytes("CALC.BK2"), version(2));
  EXPECT_EQ(ReadFileBytes("CALC.BAK"), version(3));

  for (int k = 4; k <= 11; ++k) KeepEarlierSource("CALC.PAS", version(k));
  EXPECT_EQ(FolderContents().size(), 10u);
  for (int number = 1; number <= 9; ++number) {
    EXPECT_EQ(ReadFileBytes(BackupName("CALC.PAS", number)), version(number + 1)) << number;
  }
  EXPECT_EQ(ReadFileBytes("CALC.BAK"), version(11));
}

// A number left free (a backup the analyst removed) is taken before the
// ones after it.
TEST(NumberedBackup, TakesTheFirstFreeNumber) {
  TempFolder folder;
  WriteFileBytes("CALC.BAK", "newest\r\n");
  WriteFileBytes("CALC.BK2", "older\r\n");
  KeepEarlierSource("CALC.PAS", "now\r\n");
  EXPECT_EQ(ReadFileBytes("CALC.BK1"), "newest\r\n");
  EXPECT_EQ(ReadFileBytes("CALC.BK2"), "older\r\n");
  EXPECT_EQ(ReadFileBytes("CALC.BAK"), "now\r\n");
}

}  // namespace
}  // namespace kovra::testing
