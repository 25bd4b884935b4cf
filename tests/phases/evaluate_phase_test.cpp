/*
 * Feeds scripted keys to EvaluatePhase and then checks the emulated screen, the project record and
 * the files in the working folder. A run ends in one of two ways. A script that goes on to quit
 * and answer the closing question lets EvaluatePhase return, and the count of leftover keys shows
 * that each key was read where expected. A script that stops earlier ends in ScriptExhausted,
 * which leaves the current screen standing for inspection.
 */
#include "phases/evaluate_phase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/phases/define_evaluate_test_support.h"

namespace kovra {
namespace {

using testing::ScreenText;
using testing::TempFolder;

// The attribute byte holds the background in its high four bits and the foreground in the low
// four: 1 * 16 + 15 = 0x1F.
constexpr std::uint8_t White = 0x1F;   // 15 on 1
constexpr std::uint8_t Yellow = 0x1E;  // 14 on 1

// Running out of keys is the expected end here. The exception leaves the phase where it waits for
// its next key, so the screen and the record keep the state that the last key produced.
void RunEvaluateUntilKeysRunOut(ProjectRecord& project) { EXPECT_THROW(EvaluatePhase(project), ScriptExhausted); }

TEST(EvaluatePhase, ShowsTheEvaluateMenu) {
  InstallScriptedConsole();
  ProjectRecord project = testing::ProjectWithContact();
  RunEvaluateUntilKeysRunOut(project);
  EXPECT_NE(Crt().RowText(6).find("KOVRA V1.2 EVALUATE ALTERNATIVE SOLUTIONS"), std::string::npos);
  EXPECT_NE(Crt().RowText(9).find("1 \x1A Define Technical Requirements"), std::string::npos);
  EXPECT_NE(Crt().RowText(11).find("3 - Generate RFPs"), std::string::npos);
  EXPECT_NE(Crt().RowText(13).find("Q - Quit to Previous"), std::string::npos);
}

TEST(EvaluatePhase, QuittingAsksTheClosingQuestion) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    bool before;
    bool after;
  };
  const Case cases[] = {
      {"Q then Y", [](ScriptedBackend& s) { s.Key('Q').Key('Y'); }, false, true},
      {"q then y", [](ScriptedBackend& s) { s.Key('q').Key('y'); }, false, true},
      {"Esc then y", [](ScriptedBackend& s) { s.Escape().Key('y'); }, false, true},
      {"Q then N", [](ScriptedBackend& s) { s.Key('Q').Key('N'); }, true, false},
      {"Q then Enter", [](ScriptedBackend& s) { s.Key('Q').Enter(); }, true, false},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    ProjectRecord project = testing::ProjectWithContact();
    // The flag starts as the opposite of the expected result, so a phase that left it untouched
    // would fail each case. The N and Enter cases also show that a flag set earlier is cleared
    // again.
    project.PhaseDone[3] = c.before;
    EvaluatePhase(project);
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
    EXPECT_EQ(static_cast<bool>(project.PhaseDone[3]), c.after) << c.name;
    for (int phase : {0, 1, 2, 4, 5}) EXPECT_FALSE(project.PhaseDone[phase]) << c.name;
    // The arguments are column, row and length; 30 is the exact length of this title.
    EXPECT_EQ(ScreenText(20, 8, 30), "EVALUATION PHASE QUESTIONNAIRE") << c.name;
    EXPECT_EQ(ScreenText(20, 12, 36), "Is the Evaluation Phase Done (Y/N) ?") << c.name;
    EXPECT_EQ(Crt().CellAt(20, 12).Attr, Yellow) << c.name;
  }
}

// A product file of one product without vendors and an empty vendor file:
// enough for the requests for proposals to run.
void WriteReferenceFiles() {
  testing::WriteFileBytes("KOVRAPRD.DBF", std::string(124, '\0'));
  testing::WriteFileBytes("KOVRAVDR.DBF", "");
}

TEST(EvaluatePhase, RequestsForProposalsNeedPurchases) {
  for (bool purchases : {false, true}) {
    // The data files and PROPOSAL.REP go by relative names, so the folder must be in place before
    // anything is written. A new one for each pass keeps a report from one pass out of the check
    // of the other.
    TempFolder folder;
    WriteReferenceFiles();
    ScriptedBackend& script = InstallScriptedConsole();
    script.Key('3');
    if (purchases) script.Key('X');  // ends the product selection
    // Without purchases the menu must read this Q straight after the 3. If the product selection
    // opened all the same, the keys would no longer match the screens they are meant for.
    script.Key('Q').Key('N');
    ProjectRecord project = testing::ProjectWithContact();
    project.Technical.Assessment[3] = purchases;
    EvaluatePhase(project);
    EXPECT_EQ(script.KeysLeft(), 0u) << purchases;
    EXPECT_EQ(std::filesystem::exists("PROPOSAL.REP"), purchases) << purchases;
  }
}

TEST(EvaluatePhase, TheTechnicalRequirementsScreen) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Key('1').Extended(ScanCode::Down);
  ProjectRecord project = testing::ProjectWithContact();
  project.Technical.TechRequirements[0] = "IBM PC/AT";
  RunEvaluateUntilKeysRunOut(project);
  EXPECT_EQ(ScreenText(20, 3, 40), "KOVRA V1.2 DEFINE TECHNICAL REQUIREMENTS");
  // The frame is 1 + 44 + 1 = 46 columns wide and starts at column 17, so its right edge stands in
  // column 62.
  EXPECT_EQ(ScreenText(17, 1, 46), "\xC9" + std::string(44, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(17, 18, 46), "\xC8" + std::string(44, '\xCD') + "\xBC");
  for (int row = 2; row <= 17; ++row) {
    EXPECT_EQ(Crt().CellAt(17, row).Char, 0xBA) << row;
    EXPECT_EQ(Crt().CellAt(62, row).Char, 0xBA) << row;
  }
  EXPECT_EQ(ScreenText(1, 20, 79), "\xC9" + std::string(77, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(1, 24, 79), "\xC8" + std::string(77, '\xCD') + "\xBC");
  EXPECT_EQ(ScreenText(3, 22, 22), "[UpAr] = PREVIOUS LINE");
  EXPECT_EQ(ScreenText(3, 23, 22), "[DnAr] = NEXT     LINE");
  EXPECT_EQ(ScreenText(55, 22, 23), "[E] = EDIT CURRENT AREA");
  EXPECT_EQ(ScreenText(55, 23, 17), "[X] = EXIT, DONE.");
  // A field is 30 columns wide and filled up with underscores: the text takes 9, so 21 follow.
  // They begin at column 25 + 9 = 34, where the colour changes from yellow to white.
  EXPECT_EQ(ScreenText(25, 7, 30), "IBM PC/AT" + std::string(21, '_'));
  EXPECT_EQ(Crt().CellAt(25, 7).Attr, Yellow);
  EXPECT_EQ(Crt().CellAt(34, 7).Attr, White);
  EXPECT_EQ(ScreenText(25, 16, 30), std::string(30, '_'));
  EXPECT_EQ(ScreenText(23, 7, 1), " ");
  EXPECT_EQ(Crt().CellAt(23, 8).Char, 26);
}

TEST(EvaluatePhase, EditsTechnicalRequirementsInPlace) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Key('1')
      .Extended(ScanCode::Down)
      .Key('e')
      .Text("Dot matrix printer")
      .Enter()
      .Extended(ScanCode::Up)
      .Extended(ScanCode::Up)
      .Key('E')
      .Text("Tape backup")
      .Enter()
      .Extended(ScanCode::Down)
      .Key('E')
      .Text("J")
      .Enter();
  ProjectRecord project = testing::ProjectWithContact();
  // Longer than the text that replaces it, so a character of the old entry left behind after the
  // edit would show.
  project.Technical.TechRequirements[0] = "HELLO WORLD";
  RunEvaluateUntilKeysRunOut(project);
  EXPECT_EQ(project.Technical.TechRequirements[0].str(), "J");
  EXPECT_EQ(project.Technical.TechRequirements[1].str(), "Dot matrix printer");
  EXPECT_EQ(project.Technical.TechRequirements[9].str(), "Tape backup");
  // The list is shown again after each edit.
  EXPECT_EQ(ScreenText(25, 7, 30), "J" + std::string(29, '_'));
  EXPECT_EQ(ScreenText(25, 16, 30), "Tape backup" + std::string(19, '_'));
  EXPECT_EQ(Crt().CellAt(23, 7).Char, 26);
}

TEST(EvaluatePhase, TheTechnicalRequirementsEditorStartsOnLineOneAndLeavesOnX) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Key('1').Extended(ScanCode::Down).Key('x').Key('1').Key('E').Text("first").Enter().Key('X').Key('Q').Key('N');
  ProjectRecord project = testing::ProjectWithContact();
  EvaluatePhase(project);
  EXPECT_EQ(script.KeysLeft(), 0u);
  EXPECT_EQ(project.Technical.TechRequirements[0].str(), "first");
}

TEST(EvaluatePhase, TheAssessmentScreen) {
  ScriptedBackend& script = InstallScriptedConsole();
  // B sets the second answer by key while the fourth comes from the record, so the screen has to
  // show both sources.
  script.Key('2').Key('B');
  ProjectRecord project = testing::ProjectWithContact();
  project.Technical.Assessment[3] = true;
  RunEvaluateUntilKeysRunOut(project);
  EXPECT_EQ(ScreenText(22, 1, 36), "KOVRA V1.2 ASSESSMENT OF FEASIBILITY");
  EXPECT_EQ(ScreenText(20, 3, 41), "\xC9" + std::string(39, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(20, 15, 41), "\xC8" + std::string(39, '\xCD') + "\xBC");
  EXPECT_EQ(ScreenText(20, 16, 41), "\xC9" + std::string(39, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(20, 23, 41), "\xC8" + std::string(39, '\xCD') + "\xBC");
  EXPECT_EQ(Crt().CellAt(20, 16).Attr, Yellow);
  EXPECT_EQ(Crt().CellAt(20, 15).Attr, White);
  EXPECT_EQ(ScreenText(24, 5, 33), "[A] - Operationly Feasible :FALSE");
  // The blank after TRUE brings it to the five columns of FALSE, so that no E is left over when an
  // answer is toggled.
  EXPECT_EQ(ScreenText(24, 7, 33), "[B] - Technically Feasible :TRUE ");
  EXPECT_EQ(ScreenText(24, 9, 33), "[C] - Economically Feasible:FALSE");
  EXPECT_EQ(ScreenText(24, 11, 33), "[D] - Purchases Required   :TRUE ");
  EXPECT_EQ(ScreenText(24, 13, 31), "[X] - Exit, Assessment Finished");
  // The label with its colon takes 28 columns from column 24, so the value starts at 24 + 28 = 52.
  EXPECT_EQ(Crt().CellAt(52, 5).Attr, Yellow);
  EXPECT_EQ(ScreenText(38, 17, 5), "NOTE:");
  EXPECT_EQ(ScreenText(22, 18, 37), "Pressing letters \"A\" through \"D\" will");
  EXPECT_EQ(ScreenText(22, 19, 36), "toggle the current value on display.");
  EXPECT_EQ(ScreenText(22, 20, 36), "Thus, pressing \"A\" when \"A\" is FALSE");
  EXPECT_EQ(ScreenText(22, 21, 24), "will toggle \"A\" to TRUE.");
  EXPECT_EQ(ScreenText(22, 22, 34), "Pressing \"X\" exits the assessment.");
}

TEST(EvaluatePhase, AssessmentKeysToggleTheirAnswers) {
  ScriptedBackend& script = InstallScriptedConsole();
  // F7 and F8 arrive as the scan codes 65 and 66, the codes of A and B:
  // they must not toggle anything.
  script.Key('2').Key('A').Key('a').Key('b').Key('C').Key('d').Key('D').Key('D');
  // Z is not an entry and must be ignored too; the x then ends the assessment, and Q and N are
  // left for the menu.
  script.Extended(65).Extended(66).Key('Z').Key('x').Key('Q').Key('N');
  ProjectRecord project = testing::ProjectWithContact();
  project.Technical.Assessment[2] = true;
  EvaluatePhase(project);
  EXPECT_EQ(script.KeysLeft(), 0u);
  EXPECT_FALSE(project.Technical.Assessment[0]);  // pressed twice
  EXPECT_TRUE(project.Technical.Assessment[1]);
  // Set before the run, so the single C turns it off.
  EXPECT_FALSE(project.Technical.Assessment[2]);
  // Three presses from false give true, false, true.
  EXPECT_TRUE(project.Technical.Assessment[3]);
}

}  // namespace
}  // namespace kovra
