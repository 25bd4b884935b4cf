/*
 * Checks the letter that WriteStudyReport leaves in STUDY.REP, first byte for byte against a
 * golden file and then line by line for special cases. The report is written and read by its bare
 * name, so every test creates a TempFolder before touching it. The projects come from
 * StudiedProject and are then altered where a case needs it. The last test covers a file that
 * cannot be created, which ends the process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "phases/study_phase.h"
#include "tests/phases/survey_test_support.h"

namespace kovra {
namespace {

using testing::EveryLineEndsWithCrLf;
using testing::GoldenBytes;
using testing::ReadFileBytes;
using testing::ReportLines;
using testing::TempFolder;

// Slots are numbered 1 to 10, as in the report, while the array starts at 0: slot 10 is
// Problems[9].
void SetProblem(ProjectRecord& project, int slot, const char* problem, const char* cause, const char* effect) {
  ProblemEntry& entry = project.Study.Problems[slot - 1];
  entry.Problem = problem;
  entry.Cause = cause;
  entry.Effect = effect;
}

// Problems in slots 3 and 7; slot 5 has a cause and an effect but no
// problem, so it does not count.
ProjectRecord StudiedProject() {
  ProjectRecord project = testing::SurveyedProject();
  project.Study.Deadline = "6/30/90";
  project.Study.PiecesPercent[5] = 93;  // sum 543: index 90.5, shown as 91
  SetProblem(project, 3, "Orders are lost", "Paper forms", "Unhappy customers");
  SetProblem(project, 5, "", "Nobody knows", "Nothing happens");
  SetProblem(project, 7, "Late invoices", "Typed by hand", "Slow payments");
  return project;
}

// The lines from the problem list's heading to the end.
std::vector<std::string> ProblemPart(const std::string& report) {
  const std::vector<std::string> lines = ReportLines(report);
  // Skips the 31 lines before the heading, so index 0 of the result is the heading itself. The
  // report must have at least that many lines.
  return {lines.begin() + 31, lines.end()};
}

TEST(FixedClockStudyReport, MatchesTheGoldenLetter) {
  TempFolder folder;
  WriteStudyReport(StudiedProject());
  const std::string report = ReadFileBytes("STUDY.REP");
  EXPECT_EQ(report, GoldenBytes("study_report.rep"));
  // Checked separately because equality alone would still hold if the golden file and the report
  // both lacked the carriage returns.
  EXPECT_TRUE(EveryLineEndsWithCrLf(report));
}

TEST(FixedClockStudyReport, ReplacesAnEarlierReport) {
  TempFolder folder;
  // The old file is filled with x, so appending to it or keeping any of it would break the
  // comparison.
  testing::WriteFileBytes("STUDY.REP", std::string(5000, 'x'));
  WriteStudyReport(StudiedProject());
  EXPECT_EQ(ReadFileBytes("STUDY.REP"), GoldenBytes("study_report.rep"));
}

TEST(StudyReport, WithoutAProblemLineSaysNone) {
  TempFolder folder;
  ProjectRecord project = StudiedProject();
  // Emptying the problem texts is enough, since an entry without one is not listed whatever its
  // cause and effect say.
  for (ProblemEntry& entry : project.Study.Problems) entry.Problem = "";  // causes and effects stay
  WriteStudyReport(project);
  const std::vector<std::string> expected = {"The following problems have been found in the current system:",
                                             "",
                                             "NONE.",
                                             "",
                                             "    If you have any questions, please call.",
                                             std::string(60, ' ') + "Sincerely,",
                                             std::string(60, ' ') + std::string(20, '_')};
  EXPECT_EQ(ProblemPart(ReadFileBytes("STUDY.REP")), expected);
}

TEST(StudyReport, TenProblemsAreNumberedOneToTen) {
  TempFolder folder;
  ProjectRecord project = StudiedProject();
  const std::string full(30, 'P');
  for (int slot = 1; slot <= 10; ++slot) SetProblem(project, slot, full.c_str(), "", "");
  WriteStudyReport(project);
  const std::vector<std::string> lines = ProblemPart(ReadFileBytes("STUDY.REP"));
  // A heading and a blank line, ten entries of four lines each, and four closing lines. Entry n
  // starts at index 2 + 4 * (n - 1), so the tenth starts at 38. The assertion stops the test here
  // if the count is wrong, since the indexes below would then run past the end.
  ASSERT_EQ(lines.size(), 2u + 40u + 4u);
  EXPECT_EQ(lines[2], "(1):");
  EXPECT_EQ(lines[3], "  Problem:" + full);
  EXPECT_EQ(lines[4], "    Cause:");
  EXPECT_EQ(lines[38], "(10):");
  EXPECT_EQ(lines[41], "   Effect:");
  EXPECT_EQ(lines[42], "");
}

TEST(StudyReport, TheIndexFollowsThePercentages) {
  struct Case {
    int percent;
    const char* line;
  };
  for (const Case& c :
       {Case{100, "The current system's evaluation index:100%"}, Case{1, "The current system's evaluation index:1%"}}) {
    TempFolder folder;
    ProjectRecord project = StudiedProject();
    // With all six equal the mean is that same number. The report prints it without padding,
    // unlike the editor's three columns.
    for (std::uint8_t& percent : project.Study.PiecesPercent) percent = static_cast<std::uint8_t>(c.percent);
    WriteStudyReport(project);
    EXPECT_EQ(ReportLines(ReadFileBytes("STUDY.REP"))[29], c.line);
  }
}

TEST(StudyReportDeathTest, AReportThatCannotBeCreatedEndsTheProgram) {
  TempFolder folder;
  // A directory that already has the report's name makes creating the file fail.
  std::filesystem::create_directory("STUDY.REP");
  const ProjectRecord project = StudiedProject();
  // The statement runs in a child process, so neither the exit nor the hook affects the other
  // tests. The pattern wants the hook's text ahead of the runtime error, so the terminal must be
  // restored before the message is printed.
  EXPECT_EXIT(
      {
        SetTerminalRestoreHook([] { std::fputs("terminal restored\n", stderr); });
        WriteStudyReport(project);
      },
      ::testing::ExitedWithCode(5), "terminal restored\n.*Runtime error 5 at 0000:0000\\.");
}

}  // namespace
}  // namespace kovra
