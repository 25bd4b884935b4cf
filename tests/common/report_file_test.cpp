/*
 * Checks what ReportFile leaves on disk: line endings, the order of the text, replacement of an
 * older file, and the program's exit when a write fails. Two tests compare the whole file byte for
 * byte; the failing one runs as a death test, because the error ends the process.
 */
#include "common/report_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::ReadFileBytes;
using testing::WriteFileBytes;

class ReportFileTest : public ::testing::Test {
 protected:
  kovra::testing::TempFolder folder_;
};

TEST_F(ReportFileTest, LinesEndWithCrLfAndAnOldReportIsReplaced) {
  // The old file has 100 bytes and the new report only 21, so any old bytes left behind would
  // show.
  WriteFileBytes("SURVEY.REP", std::string(100, 'o'));
  {
    // The inner scope destroys the report before the file is read, so the destructor is what
    // finishes it here; the next test calls Close() instead.
    ReportFile report("SURVEY.REP");
    report.Write("Cost: ");
    report.Write("12.50");
    report.WriteLine();
    report.WriteLine("Next");
    report.WriteLine("");
  }
  EXPECT_EQ(ReadFileBytes("SURVEY.REP"), "Cost: 12.50\r\nNext\r\n\r\n");
}

TEST_F(ReportFileTest, ALongReportIsWrittenWholeAndInOrder) {
  std::string expected;
  ReportFile report("DATADICT.REP");
  for (int i = 0; i < 2000; ++i) {
    const std::string line = "line " + std::to_string(i);
    report.WriteLine(line);
    expected += line + "\r\n";
  }
  report.Close();
  EXPECT_EQ(ReadFileBytes("DATADICT.REP"), expected);
}

using ReportFileDeathTest = ReportFileTest;

// Linux lets /dev/full be opened but fails writes to it with ENOSPC.
TEST_F(ReportFileDeathTest, AFailedWriteEndsTheProgram) {
  EXPECT_EXIT(
      {
        ReportFile report("/dev/full");
        report.WriteLine("text");
        report.Close();
      },
      ::testing::ExitedWithCode(101), "Runtime error 101 at 0000:0000\\.\nWhile writing /dev/full: No space left");
}

}  // namespace
}  // namespace kovra
