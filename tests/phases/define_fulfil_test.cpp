/*
 * Runs FulfilRequirements on a scripted console and checks the screen, the marks in the project
 * record and the keys left over. Keys are queued before the call, which reads them until it ends.
 * A script without X runs dry and ends the call with ScriptExhausted, leaving the last screen to
 * look at; with X the call returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "phases/define_phase.h"
#include "phases/requirement_table.h"
#include "tests/phases/define_evaluate_test_support.h"

namespace kovra {
namespace {

using testing::ScreenText;

constexpr int Reporting = static_cast<int>(RequirementCategory::Reporting);
constexpr int Inquiry = static_cast<int>(RequirementCategory::Inquiry);

// Page 3 (PgUp from page 1), line 5.
void GoToInquiryLine5(ScriptedBackend& script) {
  script.Extended(ScanCode::PgUp);
  for (int i = 0; i < 4; ++i) script.Extended(ScanCode::Down);
}

ProjectRecord ProjectWithInquiryLine5() {
  ProjectRecord project = testing::ProjectWithContact();
  Requirement(project.Requirements, 5, Inquiry) = "Look up an order";
  return project;
}

TEST(FulfilRequirements, DrawsTheFulfilmentScreen) {
  InstallScriptedConsole();
  ProjectRecord project = testing::ProjectWithContact();
  EXPECT_THROW(FulfilRequirements(project), ScriptExhausted);
  EXPECT_EQ(ScreenText(22, 3, 36), "KOVRA V1.2 FULFILL USER REQUIREMENTS");
  EXPECT_EQ(ScreenText(35, 1, 13), " Operational ");
  EXPECT_EQ(ScreenText(55, 22, 18), "[RET] = TOGGLE (*)");
  EXPECT_EQ(ScreenText(55, 23, 24), "[X]   = EXIT, SAVE WORK.");
  EXPECT_EQ(ScreenText(3, 22, 22), "[PgUp] = PREVIOUS PAGE");
  EXPECT_EQ(Crt().CellAt(23, 7).Char, 26);
}

TEST(FulfilRequirements, EnterMarksAndUnmarksTheCurrentRequirement) {
  ProjectRecord project = ProjectWithInquiryLine5();
  EXPECT_FALSE(RequirementsFulfilled(project.Requirements));

  ScriptedBackend& mark = InstallScriptedConsole();
  GoToInquiryLine5(mark);
  mark.Enter();
  // The script has no X, yet the mark is in the record afterwards: Enter stores it at once, not on
  // leaving.
  EXPECT_THROW(FulfilRequirements(project), ScriptExhausted);
  EXPECT_EQ(ScreenText(21, 11, 1), "*");
  EXPECT_EQ(Crt().CellAt(21, 11).Attr, 0x1E);
  EXPECT_TRUE(FulfilMark(project.Requirements, 5, Inquiry));
  EXPECT_TRUE(RequirementsFulfilled(project.Requirements));

  ScriptedBackend& unmark = InstallScriptedConsole();
  GoToInquiryLine5(unmark);
  unmark.Enter().Key('x');
  FulfilRequirements(project);
  EXPECT_EQ(unmark.KeysLeft(), 0u);
  EXPECT_FALSE(FulfilMark(project.Requirements, 5, Inquiry));
  EXPECT_FALSE(RequirementsFulfilled(project.Requirements));
}

TEST(FulfilRequirements, ShowsTheMarksOfThePageShown) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Extended(ScanCode::PgDn);
  ProjectRecord project = testing::ProjectWithContact();
  // This mark belongs to another page, so row 7 must stay blank while Reporting is shown.
  FulfilMark(project.Requirements, 1, 1) = true;
  FulfilMark(project.Requirements, 2, Reporting) = true;  // on an empty line: still shown
  EXPECT_THROW(FulfilRequirements(project), ScriptExhausted);
  EXPECT_EQ(ScreenText(35, 1, 13), "  Reporting  ");
  EXPECT_EQ(ScreenText(21, 7, 1), " ");
  EXPECT_EQ(ScreenText(21, 8, 1), "*");
}

TEST(FulfilRequirements, AnErasedRequirementKeepsItsMarkButNoLongerCounts) {
  ProjectRecord project = ProjectWithInquiryLine5();
  FulfilMark(project.Requirements, 5, Inquiry) = true;
  Requirement(project.Requirements, 5, Inquiry) = "";
  // No line has text now, and the check answers true: a blank line without a mark does not hold it
  // back.
  FulfilMark(project.Requirements, 6, Inquiry) = false;
  EXPECT_TRUE(RequirementsFulfilled(project.Requirements));
  ScriptedBackend& script = InstallScriptedConsole();
  script.Extended(ScanCode::PgUp);
  EXPECT_THROW(FulfilRequirements(project), ScriptExhausted);
  EXPECT_EQ(ScreenText(21, 11, 1), "*");
}

TEST(FulfilRequirements, LeavesOnXWithoutAQuestionAndEditsNothing) {
  ScriptedBackend& script = InstallScriptedConsole();
  // E opens the editor on the define screen; here it and the letters after it must do nothing.
  script.Key('E').Text("typed").Key('X');
  ProjectRecord project = ProjectWithInquiryLine5();
  const ProjectRecord before = project;
  FulfilRequirements(project);
  EXPECT_EQ(script.KeysLeft(), 0u);
  // Comparing the bytes of the whole record catches a change in any field, not just in the
  // requirements.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&project), sizeof project),
            std::string(reinterpret_cast<const char*>(&before), sizeof before));
  EXPECT_EQ(Crt().Foreground(), 15);
}

}  // namespace
}  // namespace kovra
