/*
 * Checks the survey letter as a whole against a golden copy, then line by line as single answers
 * of the record change. SurveyedProject supplies the full set of answers; a case alters one of
 * them, writes the letter into a fresh temporary folder and compares one line of it. The letter
 * keeps its 28 lines whatever the answers are, and the line numbers in the cases rest on that.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "phases/survey_phase.h"
#include "tests/phases/survey_test_support.h"

namespace kovra {
namespace {

using testing::EveryLineEndsWithCrLf;
using testing::GoldenBytes;
using testing::ReadFileBytes;
using testing::ReportLines;
using testing::SurveyedProject;
using testing::TempFolder;

TEST(FixedClockSurveyReport, MatchesTheGoldenLetterOfFriday2March1990) {
  TempFolder folder;
  WriteSurveyReport(SurveyedProject());
  const std::string report = ReadFileBytes("SURVEY.REP");
  EXPECT_EQ(report, GoldenBytes("survey_report.rep"));
  EXPECT_TRUE(EveryLineEndsWithCrLf(report));
  const std::vector<std::string> lines = ReportLines(report);
  ASSERT_EQ(lines.size(), 28u);
  // The date comes from the clock, so this passes only when the clock reads 2 March 1990. With 59
  // blanks before its 16 characters, it ends at column 75.
  EXPECT_EQ(lines[1], std::string(59, ' ') + "Friday, 3/2/1990");
}

TEST(FixedClockSurveyReport, ReplacesAnEarlierReport) {
  TempFolder folder;
  // The filler would show up in the comparison if the old file were extended instead of replaced.
  testing::WriteFileBytes("SURVEY.REP", std::string(5000, 'x'));
  WriteSurveyReport(SurveyedProject());
  EXPECT_EQ(ReadFileBytes("SURVEY.REP"), GoldenBytes("survey_report.rep"));
}

TEST(SurveyReport, LinesFollowTheAnswers) {
  struct Case {
    const char* name;
    std::function<void(ProjectRecord&)> arrange;
    int line;  // 1-based
    std::string expected;
  };
  // Empty answers leave their line in place, so an empty company does not move the city up. The
  // costs test rounding on exact ties: 1234.125 and -0.125 can be stored without error and go away
  // from zero, to 1234.13 and -0.13, where rounding to even would give 1234.12 and -0.12.
  const Case cases[] = {
      {"not feasible", [](ProjectRecord& p) { p.Survey.Feasible = false; }, 23,
       "is not feasible for your business to make this investment."},
      {"an empty company is an empty line", [](ProjectRecord& p) { p.Survey.ContactCompany = ""; }, 6, ""},
      {"an empty city keeps the comma", [](ProjectRecord& p) { p.Survey.ContactCity = ""; }, 8, ",NJ 08608"},
      {"scope 1", [](ProjectRecord& p) { p.Survey.ScopeComplexity = 1; }, 18,
       "feel that the initial scope of the project will be easy."},
      {"scope 8", [](ProjectRecord& p) { p.Survey.ScopeComplexity = 8; }, 18,
       "feel that the initial scope of the project will be painful."},
      {"a damaged scope has no word", [](ProjectRecord& p) { p.Survey.ScopeComplexity = 200; }, 18,
       "feel that the initial scope of the project will be ."},
      {"no cost", [](ProjectRecord& p) { p.Survey.EstimatedCost = Real48{}; }, 20,
       "     The estimated total cost of the system should run $0.00."},
      {"an empty request", [](ProjectRecord& p) { p.Survey.Request = ""; }, 15, "You had requested: "},
      {"half a cent rounds up", [](ProjectRecord& p) { Real48::FromDouble(1234.125, p.Survey.EstimatedCost); }, 20,
       "     The estimated total cost of the system should run $1234.13."},
      {"half a cent below zero rounds away from zero",
       [](ProjectRecord& p) { Real48::FromDouble(-0.125, p.Survey.EstimatedCost); }, 20,
       "     The estimated total cost of the system should run $-0.13."},
      {"less than half a cent rounds down",
       [](ProjectRecord& p) { Real48::FromDouble(0.12499, p.Survey.EstimatedCost); }, 20,
       "     The estimated total cost of the system should run $0.12."},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    ProjectRecord project = SurveyedProject();
    c.arrange(project);
    WriteSurveyReport(project);
    const std::vector<std::string> lines = ReportLines(ReadFileBytes("SURVEY.REP"));
    // A wrong line count ends the test here, before the line is looked up by its number.
    ASSERT_EQ(lines.size(), 28u) << c.name;
    EXPECT_EQ(lines[static_cast<std::size_t>(c.line - 1)], c.expected) << c.name;
  }
}

TEST(SurveyReport, LeavesOutTheProjectNameAndThePhone) {
  TempFolder folder;
  WriteSurveyReport(SurveyedProject());
  const std::string report = ReadFileBytes("SURVEY.REP");
  // The record does hold both values, so finding neither means that the letter leaves them out.
  EXPECT_EQ(report.find("Order Processing"), std::string::npos);
  // Searching without the area code still finds the phone if it were printed in another form.
  EXPECT_EQ(report.find("555-0100"), std::string::npos);
}

TEST(SurveyReportDeathTest, AReportThatCannotBeCreatedEndsTheProgram) {
  TempFolder folder;
  // The directory takes the report's name, so creating the file fails.
  std::filesystem::create_directory("SURVEY.REP");
  const ProjectRecord project = SurveyedProject();
  // The exit happens in a child process; code 5 matches the runtime error number in the message.
  EXPECT_EXIT(
      {
        SetTerminalRestoreHook([] { std::fputs("terminal restored\n", stderr); });
        WriteSurveyReport(project);
      },
      ::testing::ExitedWithCode(5), "terminal restored\n.*Runtime error 5 at 0000:0000\\.");
}

}  // namespace
}  // namespace kovra
