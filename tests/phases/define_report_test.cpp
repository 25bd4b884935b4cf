/*
 * Checks the letter that WriteDefineReport writes to DEFINE.REP from a project's requirements. The
 * report goes into the current directory, so a test creates its TempFolder before writing and
 * reads the file back as raw bytes, which keeps the line ends visible. Full letters are compared
 * with a golden file; the other tests look at the part that matters to them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/io_error.h"
#include "phases/define_phase.h"
#include "phases/requirement_table.h"
#include "tests/phases/define_evaluate_test_support.h"

namespace kovra {
namespace {

using testing::EveryLineEndsWithCrLf;
using testing::GoldenBytes;
using testing::ReadFileBytes;
using testing::TempFolder;

constexpr int OperationalPage = static_cast<int>(RequirementCategory::Operational);
constexpr int ReportingPage = static_cast<int>(RequirementCategory::Reporting);
constexpr int InquiryPage = static_cast<int>(RequirementCategory::Inquiry);

// Requirements with gaps in every category; some marked, which the
// report does not show.
ProjectRecord ProjectWithRequirements() {
  ProjectRecord project = testing::ProjectWithContact();
  RequirementsBlock& requirements = project.Requirements;
  // The gaps fall before, between and after the filled lines, so the letter has to skip empty
  // entries wherever they stand.
  Requirement(requirements, 1, OperationalPage) = "Enter customer orders";
  Requirement(requirements, 3, OperationalPage) = "Post payments daily";
  Requirement(requirements, 10, ReportingPage) = "Monthly sales summary";
  Requirement(requirements, 5, InquiryPage) = "Look up an order by number";
  FulfilMark(requirements, 1, OperationalPage) = true;
  FulfilMark(requirements, 2, ReportingPage) = true;
  return project;
}

TEST(FixedClockDefineReport, MatchesTheGoldenLetter) {
  TempFolder folder;
  WriteDefineReport(ProjectWithRequirements());
  const std::string report = ReadFileBytes("DEFINE.REP");
  EXPECT_EQ(report, GoldenBytes("define_report.rep"));
  EXPECT_TRUE(EveryLineEndsWithCrLf(report));
}

TEST(FixedClockDefineReport, ReplacesAnEarlierReport) {
  TempFolder folder;
  // The old content is 5000 bytes of x, so the comparison fails if the report is appended to it or
  // if a remainder survives behind the new text.
  testing::WriteFileBytes("DEFINE.REP", std::string(5000, 'x'));
  WriteDefineReport(ProjectWithRequirements());
  EXPECT_EQ(ReadFileBytes("DEFINE.REP"), GoldenBytes("define_report.rep"));
}

TEST(DefineReport, WithoutRequirementsShowsTheThreeHeadingsAlone) {
  TempFolder folder;
  WriteDefineReport(testing::ProjectWithContact());
  const std::string report = ReadFileBytes("DEFINE.REP");
  // Only the end of the letter is compared here, which keeps the test independent of what stands
  // above the requirements.
  const std::string tail =
      "    Submitted for your approval:\r\n"
      "(1) - Operational Requirements.\r\n"
      "(2) - Reporting Requirements.\r\n"
      "(3) - Inquiry Requirements.\r\n"
      "If you have any questions, please call.\r\n"
      "\r\n" +
      std::string(60, ' ') + "Sincerely,\r\n" + std::string(60, ' ') + std::string(20, '_') + "\r\n";
  // The sizes are unsigned, so a shorter report would make the subtraction below wrap round; the
  // assertion stops the test first.
  ASSERT_GE(report.size(), tail.size());
  EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}

TEST(DefineReport, FullLinesAreWrittenWhole) {
  TempFolder folder;
  ProjectRecord project = testing::ProjectWithContact();
  const std::string thirty(30, 'R');
  Requirement(project.Requirements, 10, InquiryPage) = thirty;
  WriteDefineReport(project);
  // The last line of the last page is filled with 30 characters. Its heading must be followed
  // directly by the indented text, which also shows that the nine empty lines before it print
  // nothing.
  EXPECT_NE(ReadFileBytes("DEFINE.REP").find("(3) - Inquiry Requirements.\r\n   " + thirty + "\r\nIf you"),
            std::string::npos);
}

TEST(DefineReportDeathTest, AReportThatCannotBeCreatedEndsTheProgram) {
  TempFolder folder;
  // A directory of the same name makes it impossible to create the report file.
  std::filesystem::create_directory("DEFINE.REP");
  const ProjectRecord project = ProjectWithRequirements();
  // The block runs in a child process, so neither the exit nor the hook touches the other tests.
  // The pattern also fixes the order on stderr: the terminal is restored before the message
  // appears.
  EXPECT_EXIT(
      {
        SetTerminalRestoreHook([] { std::fputs("terminal restored\n", stderr); });
        WriteDefineReport(project);
      },
      ::testing::ExitedWithCode(5), "terminal restored\n.*Runtime error 5 at 0000:0000\\.");
}

}  // namespace
}  // namespace kovra
