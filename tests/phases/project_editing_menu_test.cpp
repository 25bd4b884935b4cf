/*
 * Runs ProjectEditingMenu on scripted keys with fake phases that note their names instead of
 * working. A phase key is first checked against the PhaseDone flag of the phase before it, then
 * the step runs, and if the phase leaves its own flag set, a report offer reads one more key. The
 * tests compare the noted order and the leftover keys. They see refusals through snapshots taken
 * at a delay, and offers by letting the script run out while the menu waits for the answer. The
 * last test uses the menu's default steps instead of the fakes.
 */
#include "phases/project_editing_menu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/scripted_console.h"
#include "project/project_record.h"
#include "tests/support/screen_at_delay.h"

namespace kovra {
namespace {

using testing::InstallScreenAtDelayConsole;

// The values serve as indexes into PhaseDone, so their order has to follow that array.
enum Flag { SurveyDone, StudyDone, DefineDone, EvaluateDone, DesignDone, ImplementDone };

ProjectRecord ProjectWithFlags(std::initializer_list<Flag> flags) {
  ProjectRecord project{};
  NewProjectDefaults(project);
  for (Flag flag : flags) project.PhaseDone[flag] = true;
  return project;
}

// Stand-ins for the phases: each notes that it ran, leaves its own flag as
// the test says and leaves light cyan as the text colour, as a work screen
// might.
struct FakePhases {
  // Names in the order of the calls; tests compare the whole list, so an extra, lost or misplaced
  // call fails.
  std::vector<std::string> ran;
  // Written to the flag of the phase that ran, even over a flag already set. False plays an
  // unfinished phase and so keeps the report offers away.
  bool leaveFlagSet = true;

  // The callbacks keep a pointer to this object, so it must outlive the steps it hands out.
  EditingMenuSteps Steps() {
    // Builds one callback for each phase. The name and flag are captured by value because these
    // parameters are gone by the time the menu calls it.
    const auto phase = [this](const char* name, Flag own) {
      return [this, name, own](ProjectRecord& project) {
        ran.push_back(name);
        project.PhaseDone[own] = leaveFlagSet;
        Crt().TextColor(11);
      };
    };
    const auto report = [this](const char* name) {
      return [this, name](const ProjectRecord&) { ran.push_back(name); };
    };
    // Filled by position, so the order must follow the members of EditingMenuSteps; two reports
    // swapped by mistake would still compile.
    return {phase("survey", SurveyDone), phase("study", StudyDone),
            phase("define", DefineDone), phase("evaluate", EvaluateDone),
            report("SURVEY.REP"),        report("STUDY.REP"),
            report("DEFINE.REP"),        report("EVALUATE.REP"),
            report("PURCHASE.REP"),      [this] { ran.push_back("help"); },
            phase("design", DesignDone), phase("construct", ImplementDone)};
  }
};

using Ran = std::vector<std::string>;

TEST(ProjectEditingMenu, GatingOfThePhases) {
  struct Case {
    std::initializer_list<Flag> flags;
    char key;
    const char* refusal;  // nullptr: not refused
    Ran ran;
  };
  const Case cases[] = {
      // A new project: only 1, 7 and Q do anything.
      {{}, '1', nullptr, {"survey"}},
      {{}, '2', "Complete Survey First.", {}},
      {{}, '3', "Complete Study Phase.", {}},
      {{}, '4', "Complete Define Phase.", {}},
      {{}, '5', "Complete Evaluation Phase", {}},
      {{}, '6', "Complete the Design Phase", {}},
      {{}, '7', nullptr, {"help"}},
      // Each key looks at its direct predecessor only.
      {{SurveyDone}, '2', nullptr, {"study"}},
      {{StudyDone}, '3', nullptr, {"define"}},
      {{DefineDone}, '4', nullptr, {"evaluate"}},
      {{SurveyDone, StudyDone, DefineDone}, '5', "Complete Evaluation Phase", {}},
      {{SurveyDone, StudyDone, DefineDone, EvaluateDone, ImplementDone}, '6', "Complete the Design Phase", {}},
      {{EvaluateDone}, '5', nullptr, {"design"}},
      {{DesignDone}, '6', nullptr, {"construct"}},
  };
  for (const Case& c : cases) {
    const std::string name = std::string("key ") + c.key;
    // A refusal stands for only a second, so this console takes a snapshot at the delay, before
    // the menu goes on.
    auto& script = InstallScreenAtDelayConsole();
    FakePhases fake;
    fake.leaveFlagSet = false;  // no report offers
    // The Q must reach the menu itself; had an offer been made, it would have taken this key as
    // its answer.
    script.Key(static_cast<std::uint8_t>(c.key)).Text("Q");
    ProjectRecord project = ProjectWithFlags(c.flags);
    ProjectEditingMenu(project, fake.Steps());
    EXPECT_EQ(fake.ran, c.ran) << name;
    EXPECT_EQ(script.KeysLeft(), 0u) << name;
    if (c.refusal == nullptr) {
      EXPECT_TRUE(script.Snapshots().empty()) << name;
      continue;
    }
    ASSERT_EQ(script.Snapshots().size(), 1u) << name;
    const auto& shown = script.Snapshots()[0];
    EXPECT_EQ(shown.Milliseconds, 1000) << name;
    // The string counts from 0 and At counts columns from 1, so offset 29 and column 30 are the
    // same place.
    EXPECT_EQ(shown.RowText(23).substr(29, std::string(c.refusal).size()), c.refusal) << name;
    // The mask keeps the foreground colour and ignores the background.
    EXPECT_EQ(shown.At(30, 23).Attr & 0x0F, 12) << name;
  }
}

TEST(ProjectEditingMenu, ReportOffersAfterAPhaseThatIsDone) {
  struct Case {
    const char* name;
    std::initializer_list<Flag> flags;
    // A std::string because one case contains a zero byte: its length of 3 is passed explicitly,
    // or the text would end after the 1.
    std::string keys;
    bool phaseDone;
    Ran ran;
  };
  // With "12" and an unfinished survey, the 2 goes to the menu and not to an offer, and is refused
  // because the survey flag is false; only the survey is noted.
  const Case cases[] = {
      {"survey, y writes the report", {}, "1y", true, {"survey", "SURVEY.REP"}},
      {"survey, Y", {}, "1Y", true, {"survey", "SURVEY.REP"}},
      {"survey, N skips it", {}, "1N", true, {"survey"}},
      {"survey, Enter skips it", {}, "1\r", true, {"survey"}},
      {"survey, an extended key with the code of Y skips it", {}, std::string("1\0Y", 3), true, {"survey"}},
      {"survey not done: no offer, and study refused", {}, "12", false, {"survey"}},
      {"study", {SurveyDone}, "2y", true, {"study", "STUDY.REP"}},
      {"define", {StudyDone}, "3y", true, {"define", "DEFINE.REP"}},
      {"define not done: no offer", {StudyDone}, "3", false, {"define"}},
      {"evaluate, both reports", {DefineDone}, "4yy", true, {"evaluate", "EVALUATE.REP", "PURCHASE.REP"}},
      {"evaluate, the summary after a declined report", {DefineDone}, "4ny", true, {"evaluate", "PURCHASE.REP"}},
      {"evaluate, the report alone", {DefineDone}, "4yn", true, {"evaluate", "EVALUATE.REP"}},
      {"evaluate not done: no offers", {DefineDone}, "4", false, {"evaluate"}},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    // An offer made by mistake would swallow the Q, and the script would then run out with an
    // exception instead of returning.
    script.Text(c.keys).Text("Q");
    FakePhases fake;
    fake.leaveFlagSet = c.phaseDone;
    ProjectRecord project = ProjectWithFlags(c.flags);
    ProjectEditingMenu(project, fake.Steps());
    EXPECT_EQ(fake.ran, c.ran) << c.name;
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
  }
}

TEST(ProjectEditingMenu, WhereAndInWhichColourTheOffersStand) {
  struct Case {
    std::initializer_list<Flag> flags;
    std::string keys;  // up to the offer asked
    int row;
    const char* question;
    // 11 is the colour the fake phase leaves behind, so those offers appear in the colour they
    // find, while the one in 14 sets its own.
    int colour;
  };
  const Case cases[] = {
      {{}, "1", 16, "Generate Statement of Feasibility (Y/N) ?", 11},
      {{SurveyDone}, "2", 14, "Generate Study Phase Report (Y/N) ?", 11},
      {{StudyDone}, "3", 14, "Generate Statement of User Requirements (Y/N) ?", 14},
      {{DefineDone}, "4", 14, "Generate Evaluation Report (Y/N) ?", 11},
      {{DefineDone}, "4n", 16, "Generate Purchaser Evaluation Summary (Y/N) ?", 11},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(c.keys);
    FakePhases fake;
    ProjectRecord project = ProjectWithFlags(c.flags);
    EXPECT_THROW(ProjectEditingMenu(project, fake.Steps()), ScriptExhausted) << c.question;
    const std::string question = c.question;
    EXPECT_EQ(Crt().RowText(c.row).substr(19, question.size()), question);
    // The cursor waits directly behind the question: a question of 34 characters from column 20
    // puts it in column 54.
    EXPECT_EQ(Crt().WhereX(), 20 + static_cast<int>(question.size())) << c.question;
    EXPECT_EQ(Crt().WhereY(), c.row) << c.question;
    EXPECT_EQ(Crt().CellAt(20, c.row).Attr & 0x0F, c.colour) << c.question;
  }
}

TEST(ProjectEditingMenu, TheAnswerIsEchoedUpperCased) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("4y");  // then the second offer waits for its key
  FakePhases fake;
  ProjectRecord project = ProjectWithFlags({DefineDone});
  EXPECT_THROW(ProjectEditingMenu(project, fake.Steps()), ScriptExhausted);
  // The question has 34 characters, so the 35th is the echo of the typed y.
  EXPECT_EQ(Crt().RowText(14).substr(19, 35), "Generate Evaluation Report (Y/N) ?Y");
}

TEST(ProjectEditingMenu, TheMenuAndItsWayOut) {
  // The last entry is the Esc character. One key is enough to leave, with no closing question
  // after it.
  for (const char* quit : {"Q", "q", "\x1b"}) {
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(quit);
    ProjectRecord project = ProjectWithFlags({});
    const ProjectRecord before = project;
    // The program's own phases are wired in; leaving runs none of them.
    ProjectEditingMenu(project);
    EXPECT_EQ(script.KeysLeft(), 0u);
    // Comparing the whole record byte by byte catches a change in any field, not just in the
    // flags.
    EXPECT_EQ(std::memcmp(&project, &before, sizeof project), 0);
    EXPECT_NE(Crt().RowText(6).find("KOVRA V1.2 PROJECT EDITING MENU"), std::string::npos);
  }
}

}  // namespace
}  // namespace kovra
