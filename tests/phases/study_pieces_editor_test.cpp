/*
 * Checks the evaluation index, which is the rounded mean of the six PIECES percentages, and the
 * full-screen editor that changes them. The editor tests start from a new project's study, feed
 * arrow keys through a scripted console and compare both the stored bytes and the drawn numbers.
 * EditPieces returns on Escape or X; with other scripts it stops in ScriptExhausted, leaving the
 * frame on the screen to be read.
 */
#include "phases/study_pieces_editor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "phases/study_evaluation_index.h"
#include "tests/phases/survey_test_support.h"

namespace kovra {
namespace {

using testing::ScreenText;

constexpr std::uint8_t White = 0x1F;   // 15 on 1
constexpr std::uint8_t Yellow = 0x1E;  // 14 on 1

// The cases below count from these defaults: six percentages of 90, and so an index of 90.
StudyBlock NewStudy() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  return project.Study;
}

// Fills the percentages from the first one on without checking the count, so a list must not hold
// more than six. Each value is narrowed to a byte, which makes 255 the largest that survives.
void SetAll(StudyBlock& study, std::initializer_list<int> percents) {
  int i = 0;
  for (int percent : percents) study.PiecesPercent[i++] = static_cast<std::uint8_t>(percent);
}

// A number right-aligned in three columns, as the frame shows it.
std::string ThreeColumns(int number) {
  char text[8];
  std::snprintf(text, sizeof text, "%3d", number);
  return text;
}

void RunPiecesUntilKeysRunOut(StudyBlock& study) { EXPECT_THROW(EditPieces(study), ScriptExhausted); }

// The arrow stands in column 24, on one of rows 5 to 10, one row for each percentage.
int ArrowRow() { return testing::ArrowRowIn(24, 5, 10); }

TEST(EvaluationIndex, IsTheMeanRoundedHalfUp) {
  struct Case {
    std::initializer_list<int> percents;
    int index;
  };
  // Worked sums: five 90s and a 93 make 543, and 543 / 6 = 90.5 goes up to 91, while 542 / 6 =
  // 90.33 goes down to 90. Six times 255 is 1530, more than a byte holds, so the sum needs a wider
  // type.
  const Case cases[] = {
      {{90, 90, 90, 90, 90, 90}, 90},        {{100, 100, 100, 100, 100, 100}, 100}, {{1, 1, 1, 1, 1, 1}, 1},
      {{90, 90, 90, 90, 90, 93}, 91},         // 90.5
      {{90, 90, 90, 90, 90, 92}, 90},         // 90.33
      {{90, 90, 90, 90, 90, 94}, 91},         // 90.67
      {{1, 100, 1, 100, 1, 100}, 51},         // 50.5
      {{255, 255, 255, 255, 255, 255}, 255},  // a damaged record cannot overflow the sum
  };
  for (const Case& c : cases) {
    StudyBlock study = NewStudy();
    SetAll(study, c.percents);
    EXPECT_EQ(EvaluationIndex(study), c.index);
  }
}

TEST(PiecesEditor, DrawsTheFrameWithANewProjectsValues) {
  // No keys are queued, so the editor draws its frame and stops at the first key it asks for.
  InstallScriptedConsole();
  StudyBlock study = NewStudy();
  RunPiecesUntilKeysRunOut(study);

  EXPECT_EQ(ScreenText(21, 1, 39), "KOVRA V1.2 VIEW / EDIT PIECES FRAMEWORK");
  // These are the double-line box characters of the DOS character set. Two corners and 37 bars
  // make 39 columns, 21 to 59, which is why the sides are checked in columns 21 and 59.
  EXPECT_EQ(ScreenText(21, 3, 39), "\xC9" + std::string(37, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(21, 17, 39), "\xC8" + std::string(37, '\xCD') + "\xBC");
  for (int row = 4; row <= 16; ++row) {
    EXPECT_EQ(Crt().CellAt(21, row).Char, 0xBA) << row;
    EXPECT_EQ(Crt().CellAt(59, row).Char, 0xBA) << row;
  }
  EXPECT_EQ(ScreenText(26, 5, 31), "P erformance                90%");
  EXPECT_EQ(ScreenText(26, 6, 31), "I nformation                90%");
  EXPECT_EQ(ScreenText(26, 7, 31), "E conomy                    90%");
  EXPECT_EQ(ScreenText(26, 8, 31), "C ontrol                    90%");
  EXPECT_EQ(ScreenText(26, 9, 31), "E fficeincy                 90%");
  EXPECT_EQ(ScreenText(26, 10, 31), "S ervices                   90%");
  EXPECT_EQ(ScreenText(26, 12, 31), "SYSTEM EVALUATION INDEX     90%");
  EXPECT_EQ(ScreenText(22, 13, 37), std::string(37, '_'));
  EXPECT_EQ(ScreenText(24, 15, 33), "Up / Down Arrow Keys Change Frame");
  EXPECT_EQ(ScreenText(25, 16, 31), "Left / Right Change Percentages");
  EXPECT_EQ(ScreenText(26, 19, 29), "PRESS [ESC] WHEN DONE EDITING");

  EXPECT_EQ(Crt().CellAt(26, 5).Attr, White);
  EXPECT_EQ(Crt().CellAt(26, 19).Attr, Yellow);
  EXPECT_EQ(Crt().CellAt(26, 12).Attr, Yellow);
  // The number fills columns 53 to 55, right-aligned, so column 54 holds the first digit of 90.
  EXPECT_EQ(Crt().CellAt(54, 5).Attr, Yellow);
  EXPECT_EQ(ArrowRow(), 5);
  EXPECT_EQ(Crt().CellAt(24, 5).Attr, Yellow);
}

TEST(PiecesEditor, ArrowKeysChooseTheRowAndChangeItsPercentage) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    std::initializer_list<int> percents;
    int arrowRow;
    const char* index;
  };
  const auto press = [](std::uint8_t scanCode, int times) {
    // The inner lambda must copy scanCode and times, because it is called after press has
    // returned.
    return [=](ScriptedBackend& s) {
      for (int i = 0; i < times; ++i) s.Extended(scanCode);
    };
  };
  // The index strings follow from the sums. Left a hundred times stops at 1, giving 451 / 6 =
  // 75.17, shown as 75; Right twenty times stops at 100, giving 550 / 6 = 91.67, shown as 92. A
  // single step moves the sum only to 541 or 539, and both still round to 90.
  const Case cases[] = {
      {"Right adds one to Performance", press(ScanCode::Right, 1), {91, 90, 90, 90, 90, 90}, 5, " 90"},
      {"Left stops at 1", press(ScanCode::Left, 100), {1, 90, 90, 90, 90, 90}, 5, " 75"},
      {"Right stops at 100", press(ScanCode::Right, 20), {100, 90, 90, 90, 90, 90}, 5, " 92"},
      {"Up from the first row selects Services",
       [](ScriptedBackend& s) { s.Extended(ScanCode::Up).Extended(ScanCode::Right).Extended(ScanCode::Right); },
       {90, 90, 90, 90, 90, 92},
       10,
       " 90"},
      {"Down six times comes back to Performance",
       [](ScriptedBackend& s) {
         for (int i = 0; i < 6; ++i) s.Extended(ScanCode::Down);
         // The change shows that the selected row came round together with the arrow.
         s.Extended(ScanCode::Left);
       },
       {89, 90, 90, 90, 90, 90},
       5,
       " 90"},
      {"Down then Left changes Information",
       [](ScriptedBackend& s) { s.Extended(ScanCode::Down).Extended(ScanCode::Left); },
       {90, 89, 90, 90, 90, 90},
       6,
       " 90"},
      {"other keys do nothing",
       [](ScriptedBackend& s) { s.Extended(ScanCode::F1).Extended(ScanCode::PgDn).Text("q1 ").Enter(); },
       {90, 90, 90, 90, 90, 90},
       5,
       " 90"},
      {"all six at 100",
       [](ScriptedBackend& s) {
         for (int row = 0; row < 6; ++row) {
           // Ten steps take 90 to exactly 100. The Down after the sixth row wraps, so the arrow
           // ends on row 5.
           for (int i = 0; i < 10; ++i) s.Extended(ScanCode::Right);
           s.Extended(ScanCode::Down);
         }
       },
       {100, 100, 100, 100, 100, 100},
       5,
       "100"},
  };
  for (const Case& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    StudyBlock study = NewStudy();
    c.keys(script);
    SCOPED_TRACE(c.name);
    RunPiecesUntilKeysRunOut(study);
    StudyBlock expected = NewStudy();
    SetAll(expected, c.percents);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(study.PiecesPercent[i], expected.PiecesPercent[i]) << i;
      // The screen is compared as well as the record, so a change that is stored but not redrawn
      // fails.
      EXPECT_EQ(ScreenText(53, 5 + i, 3), ThreeColumns(expected.PiecesPercent[i])) << i;
    }
    EXPECT_EQ(ArrowRow(), c.arrowRow);
    EXPECT_EQ(ScreenText(53, 12, 3), c.index);
  }
}

TEST(PiecesEditor, EscapeOrXLeaves) {
  for (const char* leave : {"\x1B", "x", "X"}) {
    ScriptedBackend& script = InstallScriptedConsole();
    StudyBlock study = NewStudy();
    // The edit before leaving shows that Escape does not cancel: the 91 stays in the study.
    script.Extended(ScanCode::Right).Text(leave);
    EditPieces(study);
    EXPECT_EQ(script.KeysLeft(), 0u);
    EXPECT_EQ(study.PiecesPercent[0], 91);
  }
}

}  // namespace
}  // namespace kovra
