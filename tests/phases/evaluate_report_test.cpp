/*
 * Writes EVALUATE.REP into a temporary folder and compares it with a golden copy or line by line.
 * Each of the first three assessment answers selects the wording of its own paragraph, and the
 * three together select the closing verdict. The tests therefore find their lines by adding up
 * paragraph lengths. The last test covers a report file that cannot be created, which ends the
 * process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "phases/evaluate_phase.h"
#include "tests/phases/define_evaluate_test_support.h"

namespace kovra {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// Cuts the text at each CR LF and drops the pair. An empty line comes back as an empty string, but
// text after the last pair is not returned: "a\r\n\r\nb" gives "a" and "". A last line without its
// ending therefore shows up as a wrong line count.
std::vector<std::string> ReportLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

ProjectRecord ProjectWithAssessment(bool operational, bool technical, bool economic) {
  ProjectRecord project = testing::ProjectWithContact();
  project.Technical.Assessment[0] = operational;
  project.Technical.Assessment[1] = technical;
  project.Technical.Assessment[2] = economic;
  return project;
}

TEST(FixedClockEvaluateReport, MatchesTheGoldenNote) {
  TempFolder folder;
  ProjectRecord project = ProjectWithAssessment(true, false, false);
  // Entries 1 and 8 are filled and those between them left empty, so the golden copy also fixes
  // how gaps are treated.
  project.Technical.TechRequirements[1] = "IBM PC/AT with 640K";
  project.Technical.TechRequirements[8] = "Dot matrix printer";
  project.Technical.Assessment[3] = true;  // purchases required: not reported
  WriteEvaluateReport(project);
  const std::string report = ReadFileBytes("EVALUATE.REP");
  EXPECT_EQ(report, testing::GoldenBytes("evaluate_report.rep"));
  EXPECT_TRUE(testing::EveryLineEndsWithCrLf(report));
}

TEST(EvaluateReport, ANewProjectGetsNoRequirementsTheNegativeParagraphsAndTheStop) {
  TempFolder folder;
  WriteEvaluateReport(testing::ProjectWithContact());
  const std::vector<std::string> lines = ReportLines(ReadFileBytes("EVALUATE.REP"));
  // The economic paragraph starts at index 18 and has 4 lines, then come an empty line and 6 lines
  // of verdict: 18 + 4 + 1 + 6 = 29.
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "TECHNICAL REQUIREMENTS:");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "If the model system is not operationally feasible, consider the following:");
  EXPECT_EQ(lines[13], "If the model system is not technically feasible, consider the following:");
  EXPECT_EQ(lines[18], "If the model system is not economically feasible, then the bottom line of");
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[23].substr(0, 13), "*** STOP! ***");
  EXPECT_EQ(lines[28], "purchaser to be contacting a lawyer.");
}

// The lines after the technical paragraph: the economic paragraph, an
// empty line and the verdict, for each of the eight combinations.
TEST(EvaluateReport, EachCombinationGetsItsEconomicParagraphAndVerdict) {
  struct Case {
    bool operational, technical, economic;
    // 3 when the economic answer is true, 4 when it is false.
    std::size_t economicLines;
    // Empty when exactly two answers are true: the report then ends with the empty line after the
    // economic paragraph.
    std::vector<std::string> verdict;
  };
  const Case cases[] = {
      {true, true, true, 3, {"No problems foreseen with design and implementing."}},
      {true,
       false,
       false,
       4,
       {"Although the users consent to the project and the proposed solution would",
        "work, without the technology and economics needed, design and implementation", "should not occur."}},
      {false,
       true,
       false,
       4,
       {"Although technically feasible, design and implementation should NOT occur.",
        "Especially without consent of the users and the economic feasibility to keep",
        "the system running properly."}},
      {false,
       false,
       true,
       3,
       {"Although operationally feasible, without the technology to design and ",
        "implement, and without willingness from the users, this project should", "NOT progress beyond this stage."}},
      {false,
       false,
       false,
       4,
       {"*** STOP! ***    DO NOT PROCEED WITH THIS PROJECT ANY FURTHER.",
        "This project should not have gotten past the survey phase.  I suggest",
        "that apologies be sent out immediately.  The quicker you back out the",
        "more money you will be able to recouperate (Hopefully).",
        "Then again, do not expect to keep a lot of it, as I would expect the",
        "purchaser to be contacting a lawyer."}},
      {true, true, false, 4, {}},
      {true, false, true, 3, {}},
      {false, true, true, 3, {}},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    WriteEvaluateReport(ProjectWithAssessment(c.operational, c.technical, c.economic));
    const std::vector<std::string> lines = ReportLines(ReadFileBytes("EVALUATE.REP"));
    std::ostringstream name;
    name << "O=" << c.operational << " T=" << c.technical << " E=" << c.economic;
    // Header (5 lines), no requirements, empty, 6 + empty, 4 + empty.
    const std::size_t economicStart = 5 + 1 + 7 + 5;
    // This has to be an ASSERT, because the lines below are read by position and a shorter report
    // would be read past its end. With all answers true the count is 18 + 3 + 1 + 1 = 23.
    ASSERT_EQ(lines.size(), economicStart + c.economicLines + 1 + c.verdict.size()) << name.str();
    // The "not" wording has to be absent exactly when the answer is true; the next two checks work
    // the same way.
    EXPECT_EQ(lines[6].find("not operationally") == std::string::npos, c.operational) << name.str();
    EXPECT_EQ(lines[13].find("not technically") == std::string::npos, c.technical) << name.str();
    EXPECT_EQ(lines[economicStart].find("not economically") == std::string::npos, c.economic) << name.str();
    EXPECT_EQ(lines[economicStart + c.economicLines], "") << name.str();
    const auto verdictStart = static_cast<std::ptrdiff_t>(economicStart + c.economicLines + 1);
    // With no verdict the start equals lines.end(), and the range gives an empty vector.
    const std::vector<std::string> verdict(lines.begin() + verdictStart, lines.end());
    EXPECT_EQ(verdict, c.verdict) << name.str();
  }
}

TEST(EvaluateReportDeathTest, AReportThatCannotBeCreatedEndsTheProgram) {
  TempFolder folder;
  // A directory that already bears the report's name makes creating the file fail.
  std::filesystem::create_directory("EVALUATE.REP");
  const ProjectRecord project = testing::ProjectWithContact();
  // The block runs in a child process, so the exit does not end the test run and the hook is not
  // installed in the parent. The hook writes to stderr because that is the stream matched here,
  // and the pattern requires its text to come before the error message.
  EXPECT_EXIT(
      {
        SetTerminalRestoreHook([] { std::fputs("terminal restored\n", stderr); });
        WriteEvaluateReport(project);
      },
      ::testing::ExitedWithCode(5), "terminal restored\n.*Runtime error 5 at 0000:0000\\.");
}

}  // namespace
}  // namespace kovra
