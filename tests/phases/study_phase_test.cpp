/*
 * Drives StudyPhase through a scripted console: a test queues keystrokes, runs the phase, then
 * checks the project record or what is left on the screen. A script that stays in the menu or an
 * editor ends in ScriptExhausted, which leaves the last screen in place to be examined. A script
 * that answers the closing question lets StudyPhase return normally. The console has to be
 * installed first, because the backend it returns is what takes the keys.
 */
#include "phases/study_phase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/phases/survey_test_support.h"

namespace kovra {
namespace {

using testing::ScreenText;

// The background colour sits in the high four bits and the foreground in the low four: 1 * 16 + 14
// = 0x1E.
constexpr std::uint8_t Yellow = 0x1E;  // 14 on 1

// Slot 0 is the flag SurveyPhase sets. It starts true here so that a study phase writing to the
// wrong slot would be noticed; its own flag is slot 1.
ProjectRecord SurveyedAndDone() {
  ProjectRecord project = testing::SurveyedProject();
  project.PhaseDone[0] = true;
  return project;
}

// Also fails if StudyPhase returns, so it proves that the script did not leave the phase. The
// project is passed by reference, so edits made before the exception can still be checked.
void RunStudyUntilKeysRunOut(ProjectRecord& project) { EXPECT_THROW(StudyPhase(project), ScriptExhausted); }

TEST(StudyPhase, DeadlineEditorShowsTheCurrentDeadline) {
  ScriptedBackend& script = InstallScriptedConsole();
  ProjectRecord project = SurveyedAndDone();
  script.Text("1");
  RunStudyUntilKeysRunOut(project);
  EXPECT_EQ(Crt().RowText(12).substr(0, 32), "  Current Project Deadline: None");
  EXPECT_EQ(Crt().RowText(14).substr(0, 36), "Enter NEW Project Deadline: ________");
  // The prompt takes 28 columns, so the field starts in column 29, and eight underscores bring the
  // row to 36 characters.
  EXPECT_EQ(Crt().WhereX(), 29);
  EXPECT_EQ(Crt().WhereY(), 14);
  EXPECT_EQ(Crt().TextAttr(), Yellow);
}

TEST(StudyPhase, MissionEditorShowsTheCurrentMission) {
  ScriptedBackend& script = InstallScriptedConsole();
  ProjectRecord project = SurveyedAndDone();
  script.Text("2");
  RunStudyUntilKeysRunOut(project);
  EXPECT_EQ(Crt().RowText(12).substr(0, 42), "  Current Business Mission: To Make Money.");
  EXPECT_EQ(Crt().RowText(14).substr(0, 58), "Enter NEW Business Mission: " + std::string(30, '_'));
  EXPECT_EQ(Crt().WhereX(), 29);
  EXPECT_EQ(Crt().WhereY(), 14);
}

TEST(StudyPhase, MenuKeysEditTheStudy) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    std::function<void(const StudyBlock&)> check;
  };
  // The eight-character case presses no Enter, so it also shows that typed text reaches the record
  // without one: 12/31/1990 is cut to 12/31/19. In the PIECES case Down selects the second row and
  // Right raises its 90 to 91. The problem case needs an Enter for each of the three fields before
  // X can leave the list.
  const Case cases[] = {
      {"1 edits the deadline", [](ScriptedBackend& s) { s.Text("1").Text("6/30/90").Enter(); },
       [](const StudyBlock& study) { EXPECT_EQ(study.Deadline.View(), "6/30/90"); }},
      {"1 with Enter alone keeps it", [](ScriptedBackend& s) { s.Text("1").Enter(); },
       [](const StudyBlock& study) { EXPECT_EQ(study.Deadline.View(), "None"); }},
      {"the deadline holds eight characters", [](ScriptedBackend& s) { s.Text("1").Text("12/31/1990"); },
       [](const StudyBlock& study) { EXPECT_EQ(study.Deadline.View(), "12/31/19"); }},
      {"2 edits the mission", [](ScriptedBackend& s) { s.Text("2").Text("To Serve Customers.").Enter(); },
       [](const StudyBlock& study) { EXPECT_EQ(study.Mission.View(), "To Serve Customers."); }},
      {"3 opens the PIECES editor",
       [](ScriptedBackend& s) { s.Text("3").Extended(ScanCode::Down).Extended(ScanCode::Right).Escape(); },
       [](const StudyBlock& study) { EXPECT_EQ(study.PiecesPercent[1], 91); }},
      {"4 opens the problem list",
       [](ScriptedBackend& s) { s.Text("4").Text("E").Text("Lost orders").Enter().Enter().Enter().Text("X"); },
       [](const StudyBlock& study) { EXPECT_EQ(study.Problems[0].Problem.View(), "Lost orders"); }},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    ProjectRecord project = SurveyedAndDone();
    c.keys(script);
    // The checks run inside lambdas that do not know their case, so the trace puts its name into
    // any failure.
    SCOPED_TRACE(c.name);
    RunStudyUntilKeysRunOut(project);
    c.check(project.Study);
    // Editing alone must not mark the phase done; that is left to the closing question.
    EXPECT_FALSE(project.PhaseDone[1]);
  }
}

TEST(StudyPhase, QuitAsksWhetherTheStudyIsDone) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    bool done;
  };
  const Case cases[] = {
      {"Q then Y", [](ScriptedBackend& s) { s.Text("QY"); }, true},
      {"q then y", [](ScriptedBackend& s) { s.Text("qy"); }, true},
      {"Escape then Y", [](ScriptedBackend& s) { s.Escape().Text("Y"); }, true},
      {"Q then N", [](ScriptedBackend& s) { s.Text("QN"); }, false},
      {"Q then Enter", [](ScriptedBackend& s) { s.Text("Q").Enter(); }, false},
      {"Q then an arrow", [](ScriptedBackend& s) { s.Text("Q").Extended(ScanCode::Up); }, false},
  };
  // Both starting values are tried because the answer has to overwrite the flag: N must clear a
  // true one, and Y must set a false one.
  for (const bool doneBefore : {false, true}) {
    for (const Case& c : cases) {
      ScriptedBackend& script = InstallScriptedConsole();
      ProjectRecord project = SurveyedAndDone();
      project.PhaseDone[1] = doneBefore;
      c.keys(script);
      StudyPhase(project);
      EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
      EXPECT_EQ(bool(project.PhaseDone[1]), c.done) << c.name << " after " << doneBefore;
      EXPECT_TRUE(project.PhaseDone[0]) << c.name;
    }
  }
}

TEST(StudyPhase, ClosingQuestionnaireScreen) {
  ScriptedBackend& script = InstallScriptedConsole();
  ProjectRecord project = SurveyedAndDone();
  script.Text("Qy");
  StudyPhase(project);
  EXPECT_EQ(ScreenText(20, 8, 25), "STUDY PHASE QUESTIONNAIRE");
  // The answer was typed as a small y but is echoed as a capital.
  EXPECT_EQ(ScreenText(20, 12, 32), "Is the Study Phase Done (Y/N) ?Y");
  EXPECT_EQ(Crt().CellAt(20, 12).Attr, Yellow);
}

}  // namespace
}  // namespace kovra
