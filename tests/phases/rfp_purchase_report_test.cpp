/*
 * Checks the PURCHASE.REP that WritePurchaseReport leaves in a temporary folder, as a whole for a
 * new project and by its middle part for one with a contact, requirements and answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "phases/rfp.h"
#include "project/project_record.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;

// Each line gets its CR LF, the last one too, so an empty string stands for an empty line.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const std::string Signature =
    std::string(60, ' ') + "Sincerely,\r\n" + std::string(60, ' ') + std::string(20, '_') + "\r\n";

TEST(FixedClockPurchaseReport, NewProject) {
  TempFolder folder;
  ProjectRecord project{};
  NewProjectDefaults(project);
  WritePurchaseReport(project);
  // The comparison covers the date, so it holds only while the clock is fixed to that day. Without
  // requirements, the two empty lines that would enclose the list follow each other directly.
  EXPECT_EQ(
      ReadFileBytes("PURCHASE.REP"),
      Lines({"Purchasers Report of Evaluation / Project Summary.", "", "REPORT DATE:Friday, 3/2/1990", "",
             "Mr. / Mrs. / Miss ,", "",
             "The following is a summary of the technical requirements in order to implement", "the proposed system.",
             "", "", "The project is: ", "      not    operationally feasible for your business.",
             "      not    technically feasible for your business.",
             "      not    economically feasible for your business.",
             "      not    requiring that new equipment be purchased.", "", "If you have any questions please call.",
             ""}) +
          Signature);
}

TEST(FixedClockPurchaseReport, RequirementsNumberedOverTheNonEmptyOnesAndTrueAnswersWithoutNot) {
  TempFolder folder;
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.Survey.ContactName = "Jane Smith";
  // Entries 1 and 8 are printed as 1) and 2): the number counts the printed requirements, not
  // their places in the array.
  project.Technical.TechRequirements[1] = "A PRINTER";
  project.Technical.TechRequirements[8] = "640K OF MEMORY";
  project.Technical.Assessment[0] = true;
  project.Technical.Assessment[3] = true;
  WritePurchaseReport(project);
  const std::string report = ReadFileBytes("PURCHASE.REP");
  // Starts at the greeting, so the date above it plays no part here. Answers 0 and 3 are true and
  // lose the "not" along with its wider indent, while 1 and 2 keep both.
  const std::string expectedMiddle = Lines(
      {"Mr. / Mrs. / Miss Jane Smith,", "",
       "The following is a summary of the technical requirements in order to implement", "the proposed system.", "",
       "  1) - A PRINTER", "  2) - 640K OF MEMORY", "", "The project is: ",
       "   operationally feasible for your business.", "      not    technically feasible for your business.",
       "      not    economically feasible for your business.", "   requiring that new equipment be purchased.", ""});
  EXPECT_NE(report.find(expectedMiddle), std::string::npos) << report;
}

}  // namespace
}  // namespace kovra
