/*
 * Exercises EditProblems, the list of ten business problems, and the screen it opens to edit one
 * problem's three texts. Scripted keys move an arrow over the list, E opens the current entry, and
 * finishing its last field comes back to a redrawn list. Only X leaves the list, so the other
 * tests let the script run out and read the screen as it stands.
 */
#include "phases/study_problem_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/phases/survey_test_support.h"

namespace kovra {
namespace {

using testing::ScreenText;

constexpr std::uint8_t White = 0x1F;   // 15 on 1
constexpr std::uint8_t Yellow = 0x1E;  // 14 on 1
// An empty problem field as drawn: texts are padded with underscores to their full width of 30.
const std::string Underscores(30, '_');

// Fills the first and the last slot and leaves the eight between them empty, so that both ends of
// the list and blank lines can be checked at once.
StudyBlock StudyWithProblems() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.Study.Problems[0].Problem = "Orders are lost";
  project.Study.Problems[0].Cause = "Paper forms";
  project.Study.Problems[9].Problem = "Late invoices";
  return project.Study;
}

// Fails if EditProblems returns, so it also shows that none of the queued keys left the list.
void RunListUntilKeysRunOut(StudyBlock& study) { EXPECT_THROW(EditProblems(study), ScriptExhausted); }

// Problem n is drawn on row n + 3: problem 1 on row 4 and problem 10 on row 13.
int ArrowRow() { return testing::ArrowRowIn(23, 4, 13); }

TEST(ProblemList, DrawsTheTenProblemLines) {
  InstallScriptedConsole();
  StudyBlock study = StudyWithProblems();
  RunListUntilKeysRunOut(study);

  EXPECT_EQ(ScreenText(20, 1, 40), "KOVRA V1.2 VIEW / EDIT BUSINESS PROBLEMS");
  EXPECT_EQ(ScreenText(20, 3, 40), "\xC9" + std::string(38, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(20, 19, 40), "\xC8" + std::string(38, '\xCD') + "\xBC");
  for (int row = 4; row <= 18; ++row) {
    EXPECT_EQ(Crt().CellAt(20, row).Char, 0xBA) << row;
    EXPECT_EQ(Crt().CellAt(59, row).Char, 0xBA) << row;
  }
  EXPECT_EQ(ScreenText(21, 14, 38), std::string(38, '_'));
  // The 15 letters of the text and 15 underscores fill the 30 columns of the field.
  EXPECT_EQ(ScreenText(25, 4, 30), "Orders are lost" + std::string(15, '_'));
  for (int row = 5; row <= 12; ++row) EXPECT_EQ(ScreenText(25, row, 30), Underscores) << row;
  EXPECT_EQ(ScreenText(25, 13, 30), "Late invoices" + std::string(17, '_'));
  EXPECT_EQ(ScreenText(25, 16, 31), "Up / Down Arrows Change Problem");
  EXPECT_EQ(ScreenText(25, 17, 31), "[E] - Edits the Current Problem");
  EXPECT_EQ(ScreenText(25, 18, 11), "[X] - Exits");
  EXPECT_EQ(Crt().CellAt(25, 4).Attr, Yellow);
  // Column 25 + 15 = 40 is the first underscore after the text; the padding is white while the
  // text is yellow.
  EXPECT_EQ(Crt().CellAt(40, 4).Attr, White);
  EXPECT_EQ(Crt().CellAt(25, 16).Attr, White);
  EXPECT_EQ(ArrowRow(), 4);
}

TEST(ProblemList, UpAndDownMoveTheArrowRound) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    int row;
  };
  // The arrow wraps at both ends: Up from row 4 goes to 13, and ten Downs come back to 4. Escape
  // is among the keys that do nothing here, although it closes the PIECES editor.
  const Case cases[] = {
      {"Down", [](ScriptedBackend& s) { s.Extended(ScanCode::Down); }, 5},
      {"Up from problem 1 to problem 10", [](ScriptedBackend& s) { s.Extended(ScanCode::Up); }, 13},
      {"Down from problem 10 to problem 1",
       [](ScriptedBackend& s) {
         for (int i = 0; i < 10; ++i) s.Extended(ScanCode::Down);
       },
       4},
      {"other keys do nothing, Escape included",
       [](ScriptedBackend& s) { s.Extended(ScanCode::Left).Extended(ScanCode::F1).Text("q4").Escape(); }, 4},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    StudyBlock study = StudyWithProblems();
    c.keys(script);
    RunListUntilKeysRunOut(study);
    EXPECT_EQ(ArrowRow(), c.row) << c.name;
  }
}

TEST(ProblemList, XLeaves) {
  for (const char* leave : {"x", "X"}) {
    ScriptedBackend& script = InstallScriptedConsole();
    StudyBlock study = StudyWithProblems();
    script.Text(leave);
    EditProblems(study);
    EXPECT_EQ(script.KeysLeft(), 0u);
  }
}

TEST(ProblemEditor, ShowsTheProblemOnItsOwnScreen) {
  ScriptedBackend& script = InstallScriptedConsole();
  StudyBlock study = StudyWithProblems();
  // The script ends as the first field waits for input, so the problem's own screen is still
  // showing.
  script.Text("e");
  RunListUntilKeysRunOut(study);

  EXPECT_EQ(ScreenText(22, 1, 37), "KOVRA V1.2 INDIVIDUAL PROBLEM EDITING");
  // Each label is eight characters wide, so the value starts in column 21 + 8 = 29 and the line is
  // 8 + 30 = 38 long.
  EXPECT_EQ(ScreenText(21, 5, 38), "PROBLEM:Orders are lost" + std::string(15, '_'));
  EXPECT_EQ(ScreenText(21, 7, 38), "CAUSE  :Paper forms" + std::string(19, '_'));
  EXPECT_EQ(ScreenText(21, 9, 38), "EFFECT :" + Underscores);
  EXPECT_EQ(ScreenText(17, 3, 46), "\xC9" + std::string(44, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(17, 11, 46), "\xC8" + std::string(44, '\xCD') + "\xBC");
  for (int row = 4; row <= 10; ++row) {
    EXPECT_EQ(Crt().CellAt(17, row).Char, 0xBA) << row;
    EXPECT_EQ(Crt().CellAt(62, row).Char, 0xBA) << row;
  }
  EXPECT_EQ(Crt().CellAt(29, 5).Attr, Yellow);
  EXPECT_EQ(Crt().CellAt(21, 5).Attr, White);
  EXPECT_EQ(Crt().WhereX(), 29);  // the problem line is edited first
  EXPECT_EQ(Crt().WhereY(), 5);
}

TEST(ProblemEditor, EditsTheCurrentProblemAndRedrawsTheList) {
  ScriptedBackend& script = InstallScriptedConsole();
  StudyBlock study = StudyWithProblems();
  // The first Up wraps from problem 1 to problem 10 and the second reaches problem 9, which is
  // index 8 and row 12.
  script.Extended(ScanCode::Up).Extended(ScanCode::Up).Text("E");
  // Each Enter closes one field and moves to the next: problem, cause, effect. No key is needed
  // after the third to get back to the list.
  script.Text("Stock counts are wrong").Enter().Text("No scanner").Enter().Text("Empty shelves").Enter();
  RunListUntilKeysRunOut(study);

  const ProblemEntry& ninth = study.Problems[8];
  EXPECT_EQ(ninth.Problem.View(), "Stock counts are wrong");
  EXPECT_EQ(ninth.Cause.View(), "No scanner");
  EXPECT_EQ(ninth.Effect.View(), "Empty shelves");
  // The neighbouring entry must stay as it was, which would catch an index that is off by one.
  EXPECT_EQ(study.Problems[9].Problem.View(), "Late invoices");
  EXPECT_EQ(ScreenText(20, 1, 40), "KOVRA V1.2 VIEW / EDIT BUSINESS PROBLEMS");
  EXPECT_EQ(ScreenText(25, 12, 30), "Stock counts are wrong" + std::string(8, '_'));
  EXPECT_EQ(ArrowRow(), 12);  // still on problem 9
}

}  // namespace
}  // namespace kovra
