/*
 * Drives the requirement editor and its closing question through DefinePhase with scripted keys,
 * then checks screen cells and the project record. Tests of the editor let the script run out, so
 * the call ends with ScriptExhausted and the page stays on the screen. Tests of the closing
 * question send X and an answer, so the call returns and the define flag can be read. Where
 * several key sequences share one check, a table of cases runs each on a newly installed console
 * and a new project.
 */
#include "phases/define_phase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "phases/requirement_table.h"
#include "tests/phases/define_evaluate_test_support.h"

namespace kovra {
namespace {

using testing::ScreenText;

constexpr int Operational = static_cast<int>(RequirementCategory::Operational);
constexpr int Reporting = static_cast<int>(RequirementCategory::Reporting);
constexpr int Inquiry = static_cast<int>(RequirementCategory::Inquiry);
// An attribute holds the background in its high four bits and the foreground in the low four: 1 *
// 16 + 15 = 0x1F.
constexpr std::uint8_t White = 0x1F;   // 15 on 1
constexpr std::uint8_t Yellow = 0x1E;  // 14 on 1
// A requirement is shown 30 columns wide, with underscores where it has no text, so a blank line
// is 30 of them.
const std::string Underscores(30, '_');

// Runs the editor until the script runs out, leaving the screen to look at.
void RunDefineUntilKeysRunOut(ProjectRecord& project) { EXPECT_THROW(DefinePhase(project), ScriptExhausted); }

int ArrowRow() { return testing::ArrowRowIn(23, 7, 16); }

TEST(DefinePhase, DrawsTheRequirementScreen) {
  InstallScriptedConsole();
  ProjectRecord project = testing::ProjectWithContact();
  Requirement(project.Requirements, 2, Operational) = "Enter orders";
  RunDefineUntilKeysRunOut(project);

  EXPECT_EQ(ScreenText(23, 3, 35), "KOVRA V1.2 DEFINE USER REQUIREMENTS");
  // The top border is checked in three parts because the page name interrupts it: columns 19 to
  // 34, the name in 35 to 47, and 48 to 60. Together they are 42 wide, as the bottom border is.
  EXPECT_EQ(ScreenText(19, 1, 16), "\xC9" + std::string(15, '\xCD'));
  EXPECT_EQ(ScreenText(35, 1, 13), " Operational ");
  EXPECT_EQ(Crt().CellAt(35, 1).Attr, Yellow);
  EXPECT_EQ(ScreenText(48, 1, 13), std::string(12, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(19, 18, 42), "\xC8" + std::string(40, '\xCD') + "\xBC");
  for (int row = 2; row <= 17; ++row) {
    EXPECT_EQ(Crt().CellAt(19, row).Char, 0xBA) << row;
    EXPECT_EQ(Crt().CellAt(60, row).Char, 0xBA) << row;
  }
  EXPECT_EQ(ScreenText(1, 20, 79), "\xC9" + std::string(77, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(1, 24, 79), "\xC8" + std::string(77, '\xCD') + "\xBC");
  EXPECT_EQ(ScreenText(3, 22, 22), "[PgUp] = PREVIOUS PAGE");
  EXPECT_EQ(ScreenText(3, 23, 22), "[PgDn] = NEXT     PAGE");
  EXPECT_EQ(ScreenText(29, 22, 22), "[UpAr] = PREVIOUS LINE");
  EXPECT_EQ(ScreenText(29, 23, 22), "[DnAr] = NEXT     LINE");
  EXPECT_EQ(ScreenText(55, 22, 23), "[E] = EDIT CURRENT AREA");
  EXPECT_EQ(ScreenText(55, 23, 22), "[X] = EXIT, SAVE WORK.");

  EXPECT_EQ(ScreenText(25, 7, 30), Underscores);
  EXPECT_EQ(Crt().CellAt(25, 7).Attr, White);
  EXPECT_EQ(ScreenText(25, 8, 30), "Enter orders" + std::string(18, '_'));
  EXPECT_EQ(Crt().CellAt(25, 8).Attr, Yellow);
  // "Enter orders" fills columns 25 to 36, so column 37 is the first underscore: text is yellow,
  // filling is white.
  EXPECT_EQ(Crt().CellAt(37, 8).Attr, White);
  EXPECT_EQ(ArrowRow(), 7);
  EXPECT_EQ(Crt().CellAt(23, 7).Attr, Yellow);
  EXPECT_EQ(Crt().CellAt(21, 7).Char, ' ');  // no marks on the define screen
}

TEST(DefinePhase, UpAndDownMoveTheArrowRound) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    int row;
  };
  const Case cases[] = {
      {"Down", [](ScriptedBackend& s) { s.Extended(ScanCode::Down); }, 8},
      {"Up from line 1 to line 10", [](ScriptedBackend& s) { s.Extended(ScanCode::Up); }, 16},
      {"Down from line 10 to line 1",
       [](ScriptedBackend& s) {
         for (int i = 0; i < 10; ++i) s.Extended(ScanCode::Down);
       },
       7},
      {"other extended keys do nothing",
       [](ScriptedBackend& s) { s.Extended(ScanCode::F1).Extended(ScanCode::Left).Extended(ScanCode::AltF1); }, 7},
      {"other plain keys do nothing", [](ScriptedBackend& s) { s.Text("Q8").Key(27); }, 7},
  };
  for (const Case& c : cases) {
    // The keys must be in the script before the editor starts, since nothing can add to it during
    // the call.
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    ProjectRecord project = testing::ProjectWithContact();
    RunDefineUntilKeysRunOut(project);
    EXPECT_EQ(ArrowRow(), c.row) << c.name;
  }
}

TEST(DefinePhase, PageKeysTurnThePagesRound) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    const char* pageName;
    const char* firstLine;
  };
  // The pages form a ring: Operational, Reporting, Inquiry. PgUp from the first gives the third,
  // and a second PgUp gives Reporting. Page names are padded to 13 characters, so a shorter name
  // overwrites a longer one in the border.
  const Case cases[] = {
      {"PgUp on Operational shows Inquiry", [](ScriptedBackend& s) { s.Extended(ScanCode::PgUp); }, "   Inquiry   ",
       "inquiry"},
      {"PgDn shows Reporting", [](ScriptedBackend& s) { s.Extended(ScanCode::PgDn); }, "  Reporting  ", "reporting"},
      {"PgDn on Inquiry shows Operational",
       [](ScriptedBackend& s) { s.Extended(ScanCode::PgUp).Extended(ScanCode::PgDn); }, " Operational ",
       "operational requirement"},
      {"PgUp twice shows Reporting", [](ScriptedBackend& s) { s.Extended(ScanCode::PgUp).Extended(ScanCode::PgUp); },
       "  Reporting  ", "reporting"},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    ProjectRecord project = testing::ProjectWithContact();
    // At 23 characters this is longer than the texts of the other pages. If "reporting" (9) were
    // drawn without its 21 underscores, the last 14 letters of this one would still show.
    Requirement(project.Requirements, 1, Operational) = "operational requirement";
    Requirement(project.Requirements, 1, Reporting) = "reporting";
    Requirement(project.Requirements, 1, Inquiry) = "inquiry";
    RunDefineUntilKeysRunOut(project);
    EXPECT_EQ(ScreenText(35, 1, 13), c.pageName) << c.name;
    // The longer text of the page before is wiped by fresh underscores.
    const std::string text = c.firstLine;
    EXPECT_EQ(ScreenText(25, 7, 30), text + std::string(30 - text.size(), '_')) << c.name;
  }
}

TEST(DefinePhase, EditsTheRequirementUnderTheArrow) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Extended(ScanCode::PgDn).Extended(ScanCode::Down).Extended(ScanCode::Down);
  script.Key('e').Text("Weekly sales").Enter();
  ProjectRecord project = testing::ProjectWithContact();
  RunDefineUntilKeysRunOut(project);
  EXPECT_EQ(Requirement(project.Requirements, 3, Reporting).str(), "Weekly sales");
  EXPECT_EQ(ScreenText(25, 9, 30), "Weekly sales" + std::string(18, '_'));
  EXPECT_EQ(ArrowRow(), 9);
  // Line and category both count from 1. Looking at every pair shows a text stored under a wrong
  // line or category, which the check of the one edited entry would not tell apart from a text
  // stored twice.
  for (int line = 1; line <= RequirementLines; ++line) {
    for (int category = 1; category <= RequirementCategories; ++category) {
      const bool edited = line == 3 && category == Reporting;
      EXPECT_EQ(Requirement(project.Requirements, line, category).Empty(), !edited) << line << " " << category;
    }
  }
}

TEST(DefinePhase, AShortenedRequirementIsShownAsStored) {
  ScriptedBackend& script = InstallScriptedConsole();
  // The first character typed replaces the old value, so J leaves one letter of the eleven, and
  // the other ten must give way to underscores on the screen.
  script.Key('E').Text("J").Enter();
  ProjectRecord project = testing::ProjectWithContact();
  Requirement(project.Requirements, 1, Operational) = "HELLO WORLD";
  RunDefineUntilKeysRunOut(project);
  EXPECT_EQ(Requirement(project.Requirements, 1, Operational).str(), "J");
  EXPECT_EQ(ScreenText(25, 7, 30), "J" + std::string(29, '_'));
}

TEST(DefinePhase, TheClosingQuestionSetsOrClearsTheDefineFlag) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> answer;
    bool before;
    bool after;
  };
  // Only Y in either case means yes. Enter, N and Alt-Y all clear a flag that was set, so
  // answering anything else is not the same as leaving the flag alone.
  const Case cases[] = {
      {"Y", [](ScriptedBackend& s) { s.Key('Y'); }, false, true},
      {"y", [](ScriptedBackend& s) { s.Key('y'); }, false, true},
      {"N", [](ScriptedBackend& s) { s.Key('N'); }, true, false},
      {"Enter", [](ScriptedBackend& s) { s.Enter(); }, true, false},
      {"an extended key", [](ScriptedBackend& s) { s.Extended(ScanCode::AltLetter('y')); }, true, false},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    script.Key('x');
    c.answer(script);
    ProjectRecord project = testing::ProjectWithContact();
    // The flag starts as the opposite of what is expected, so a call that did not touch it would
    // fail.
    project.PhaseDone[2] = c.before;
    DefinePhase(project);
    EXPECT_EQ(static_cast<bool>(project.PhaseDone[2]), c.after) << c.name;
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
    // Entry 2 is the define phase's own; the answer must not reach the entries of the other
    // phases.
    for (int phase : {0, 1, 3, 4, 5}) EXPECT_FALSE(project.PhaseDone[phase]) << c.name;
    EXPECT_EQ(Crt().Foreground(), 15) << c.name;
  }
}

TEST(DefinePhase, AsksTheClosingQuestionOnAClearedScreen) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Key('X').Key('y');
  ProjectRecord project = testing::ProjectWithContact();
  DefinePhase(project);
  EXPECT_EQ(ScreenText(20, 8, 26), "DEFINE PHASE QUESTIONNAIRE");
  // The whole row of 80 is compared: 19 blanks, the question with its answer in columns 20 to 52,
  // and 28 blanks. The small y that was typed is shown as a capital.
  EXPECT_EQ(Crt().RowText(12), std::string(19, ' ') + "Is the Define Phase Done (Y/N) ?Y" + std::string(28, ' '));
  EXPECT_EQ(Crt().CellAt(20, 12).Attr, Yellow);
  // Row 3 held the editor's title, so a blank row shows that the screen was cleared before the
  // question.
  EXPECT_EQ(Crt().RowText(3), std::string(80, ' '));
}

TEST(DefinePhase, StartsOnTheFirstLineAndPageOnEveryEntry) {
  ProjectRecord project = testing::ProjectWithContact();
  ScriptedBackend& first = InstallScriptedConsole();
  first.Extended(ScanCode::PgDn).Extended(ScanCode::Down).Key('X').Key('N');
  DefinePhase(project);
  ScriptedBackend& second = InstallScriptedConsole();
  second.Key('E').Text("first").Enter().Key('X').Key('N');
  DefinePhase(project);
  EXPECT_EQ(Requirement(project.Requirements, 1, Operational).str(), "first");
}

}  // namespace
}  // namespace kovra
