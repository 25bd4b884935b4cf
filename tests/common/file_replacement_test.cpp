/*
 * Makes ReplaceFileContents fail at chosen file operations and checks the step and errno it
 * reports, as well as what is left in the folder. A last call without a fault shows that the same
 * replacement then succeeds.
 */
#include "common/file_replacement.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "common/file_faults.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using testing::FolderContents;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// The command-line tools word their messages by the step that failed.
TEST(ReplaceFileContents, SaysWhichStepFailedAndWhy) {
  testing::TempFolder folder;
  WriteFileBytes("menu.inc", "old");
  struct Case {
    // Counted from 1 in the order listed below, so 6 hits the write. A failed rename, operation 9,
    // is reported as the Create step, not as Write.
    long Operation;
    FileFaultKind Kind;
    ReplacementStep Step;
    int Error;
  };
  // The operations: stat, probe open, probe close, create, mode, write,
  // sync, close, rename.
  const Case cases[] = {
      {2, FileFaultKind::AccessDenied, ReplacementStep::Create, EACCES},
      {4, FileFaultKind::NoSpace, ReplacementStep::Create, ENOSPC},
      {6, FileFaultKind::ShortWrite, ReplacementStep::Write, ENOSPC},
      {7, FileFaultKind::IoError, ReplacementStep::Write, EIO},
      {9, FileFaultKind::AccessDenied, ReplacementStep::Create, EACCES},
  };
  for (const Case& c : cases) {
    // Each case starts with no fault left from the one before, and the second clearing keeps a
    // pending fault away from the checks that follow.
    ClearFileFaults();
    InjectFileFault(c.Operation, c.Kind);
    const auto failure = ReplaceFileContents("menu.inc", "new text");
    ClearFileFaults();
    ASSERT_TRUE(failure.has_value()) << c.Operation;
    EXPECT_EQ(failure->Step, c.Step) << c.Operation;
    EXPECT_EQ(failure->Error, c.Error) << c.Operation;
    EXPECT_EQ(ReadFileBytes("menu.inc"), "old") << c.Operation;
    // The new text must not stay behind under another name, even when it was written completely
    // and only the rename failed.
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"menu.inc"}) << c.Operation;
  }
  EXPECT_FALSE(ReplaceFileContents("menu.inc", "new text").has_value());
  EXPECT_EQ(ReadFileBytes("menu.inc"), "new text");
}

}  // namespace
}  // namespace kovra
