/*
 * Runs the Gantt chart editor on scripted keys and checks two results: the bars in the project
 * record and the characters left on the screen. A test installs a scripted console, queues its
 * keys and calls Edit, then reads rows and cells by columns and rows counted from 1. The console
 * has to be installed before the keys are queued. The chart is 57 units wide, from column 20 to
 * column 76, and bar starts count from 0, so a start of s is drawn at column 20 + s.
 */
#include "charts/gantt_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "project/project_record.h"
#include "tests/charts/new_project.h"
#include "tests/support/screen_text.h"

namespace kovra {
namespace {

using testing::ArrowRowIn;
using testing::NewProject;
using testing::ScreenText;

// Runs the editor on the project with the keys (X appended), leaving the
// screen as it was when X was read.
void Edit(ProjectRecord& project, ScriptedBackend& keys) {
  // X goes in last, behind the keys the test has queued, so the editor handles those first and
  // then ends.
  keys.Text("X");
  EditGanttChart(project.GanttBars, project.ProjectName, project.Study.Deadline);
  // A key left over would mean that the editor stopped before it reached the X.
  EXPECT_EQ(keys.KeysLeft(), 0u);
}

int MarkedRow() { return ArrowRowIn(3, 1, 25); }

TEST(GanttChart, ANewProjectIsAStaircaseOfOneUnitBars) {
  ScriptedBackend& keys = InstallScriptedConsole();
  ProjectRecord project = NewProject();
  Edit(project, keys);
  EXPECT_EQ(ScreenText(23, 1, 34), "KOVRA V1.2 VIEW / EDIT GANTT CHART");
  EXPECT_EQ(Crt().RowText(2), "\xC9" + std::string(77, '\xCD') + "\xBB ");
  EXPECT_EQ(Crt().RowText(16), "\xC8" + std::string(77, '\xCD') + "\xBC ");
  // The blanks after DEFINE make the comparison cover all nine columns of that label; for the
  // other names just the beginning is compared.
  const char* labels[] = {"SURVEY", "STUDY", "DEFINE   ", "EVALUATE", "DESIGN", "IMPLEMENT"};
  for (int k = 1; k <= 6; ++k) {
    // Phases stand on every second row: phase 1 on row 4, phase 6 on row 14.
    const int row = 2 * k + 2;
    EXPECT_EQ(ScreenText(5, row, 9).substr(0, std::string(labels[k - 1]).size()), labels[k - 1]);
    EXPECT_EQ(ScreenText(15, row, 5), ">  1<");
    // Phase k starts at unit k - 1 and is one unit long. For k = 3 that is 2 blanks, 1 bar
    // character and 54 blanks, together the 57 units of the chart.
    EXPECT_EQ(ScreenText(20, row, 57), std::string(static_cast<std::size_t>(k - 1), ' ') + "\xB1" +
                                           std::string(static_cast<std::size_t>(57 - k), ' '));
    // The closing mark stands directly after the last unit, at column 20 + 57.
    EXPECT_EQ(ScreenText(77, row, 1), ">");
    EXPECT_EQ(Crt().CellAt(1, row).Char, 0xBA);
    EXPECT_EQ(Crt().CellAt(79, row).Char, 0xBA);
  }
  // The ruler counts from 1 while starts count from 0: its 1 is at column 20 and its 10 begins at
  // column 29, the tenth unit.
  EXPECT_EQ(ScreenText(15, 15, 56), "TIME:1        10        20        30        40        50");
  EXPECT_EQ(ScreenText(5, 17, 30), "PROJECT NAME:Inventory Control");
  EXPECT_EQ(ScreenText(5, 18, 17), "DEAD LINE   :None");
  EXPECT_EQ(ScreenText(55, 17, 15), "START TIME =  0");
  // The end is the last unit the bar covers, start + length - 1, so a bar of length 1 at 0 also
  // ends at 0.
  EXPECT_EQ(ScreenText(55, 18, 15), "END   TIME =  0");
  EXPECT_EQ(ScreenText(5, 20, 26), "[\x1A]   (EXPAND TIME LENGTH)");
  EXPECT_EQ(ScreenText(5, 22, 31), "[\x18 \x19] (CHANGES PROJECT PHASE)  ");
  EXPECT_EQ(ScreenText(46, 22, 12), "[X]  =  EXIT");
  EXPECT_EQ(Crt().CellAt(1, 19).Char, 0xC9);
  EXPECT_EQ(Crt().CellAt(79, 23).Char, 0xBC);
  EXPECT_EQ(MarkedRow(), 4);
  EXPECT_EQ(Crt().CellAt(20, 4).Attr, 0x1F);
}

// One editing session: the bar put into the first phase, the keys pressed, and the bar and marked
// row expected afterwards.
struct EditCase {
  const char* Name;
  GanttBar Before;                 // Survey's bar
  std::vector<std::uint8_t> Keys;  // 0 followed by a scan code is an extended key
  GanttBar After;
  int MarkedRow;
};

std::vector<std::uint8_t> Keys(std::initializer_list<std::uint8_t> codes) { return codes; }

// A bar may reach start + length = 57 and no further, so {50, 7} can neither stretch nor move
// ahead. The letters H, P, K and M act as the arrows whose scan codes equal their character codes.
// In the row of other extended keys, 45 and 88 are also the codes of '-' and 'X': after a 0 they
// must neither move the bar nor end the session.
const EditCase kEditCases[] = {
    {"Right stretches", {0, 1}, Keys({0, ScanCode::Right, 0, ScanCode::Right}), {0, 3}, 4},
    {"M in either case stretches", {0, 1}, Keys({'m', 'M'}), {0, 3}, 4},
    {"Right stops at the 57th unit", {50, 7}, Keys({0, ScanCode::Right}), {50, 7}, 4},
    {"+ stops at the 57th unit", {50, 7}, Keys({'+'}), {50, 7}, 4},
    {"+ moves the start ahead", {3, 4}, Keys({'+', '+'}), {5, 4}, 4},
    {"- at start 0 changes nothing", {0, 4}, Keys({'-'}), {0, 4}, 4},
    {"- moves the start back", {3, 4}, Keys({'-'}), {2, 4}, 4},
    {"Left at length 1 changes nothing", {5, 1}, Keys({0, ScanCode::Left, 'k'}), {5, 1}, 4},
    {"Left shortens", {5, 6}, Keys({0, ScanCode::Left}), {5, 5}, 4},
    {"Up on Survey selects Implement", {0, 1}, Keys({0, ScanCode::Up}), {0, 1}, 14},
    {"the letter p moves down", {0, 1}, Keys({'p'}), {0, 1}, 6},
    {"Down on Implement selects Survey", {0, 1}, Keys({'H', 'P'}), {0, 1}, 4},
    {"other extended keys do nothing", {3, 4}, Keys({0, 45, 0, 88, 0, ScanCode::PgDn}), {3, 4}, 4},
    {"other characters do nothing", {3, 4}, Keys({'a', 13, 27, 'Q'}), {3, 4}, 4},
};

TEST(GanttChart, KeysAndLimits) {
  for (const EditCase& c : kEditCases) {
    SCOPED_TRACE(c.Name);
    ScriptedBackend& keys = InstallScriptedConsole();
    for (std::uint8_t code : c.Keys) keys.Key(code);
    ProjectRecord project = NewProject();
    // Replaces the default bar of the first phase, the one marked when the editor opens.
    project.GanttBars[0] = c.Before;
    Edit(project, keys);
    EXPECT_EQ(project.GanttBars[0].Start, c.After.Start);
    EXPECT_EQ(project.GanttBars[0].Length, c.After.Length);
    EXPECT_EQ(MarkedRow(), c.MarkedRow);
    // Survey's bar on the screen, its length and times.
    EXPECT_EQ(ScreenText(16, 4, 3), (c.After.Length < 10 ? "  " : " ") + std::to_string(c.After.Length));
    const std::string row = Crt().RowText(4);
    // The row is a string indexed from 0, so column 20 is index 19 and a start of 5 is found at
    // 24.
    EXPECT_EQ(row.find('\xB1'), static_cast<std::size_t>(19 + c.After.Start));
    EXPECT_EQ(std::count(row.begin(), row.end(), '\xB1'), c.After.Length);
  }
}

TEST(GanttChart, TheTimesFollowTheMarkedBar) {
  ScriptedBackend& keys = InstallScriptedConsole();
  // The second phase starts as {1, 1}: three + make the start 4 and three M make the length 4,
  // which ends at 4 + 4 - 1 = 7.
  keys.Text("p+++MMM");
  ProjectRecord project = NewProject();
  Edit(project, keys);
  EXPECT_EQ(ScreenText(55, 17, 15), "START TIME =  4");
  EXPECT_EQ(ScreenText(55, 18, 15), "END   TIME =  7");
  EXPECT_EQ(ScreenText(20, 6, 10), "    \xB1\xB1\xB1\xB1  ");
}

TEST(GanttChart, DamagedBarsAreDrawnInsideTheChartAndStoredOnlyWhenEdited) {
  ScriptedBackend& keys = InstallScriptedConsole();
  ProjectRecord project = NewProject();
  project.GanttBars[0] = GanttBar{255, 0};  // shown at the last unit, one long
  project.GanttBars[1] = GanttBar{50, 20};  // shown cut to 7 units
  project.GanttBars[2] = GanttBar{0, 200};  // shown as the whole chart
  keys.Text("p");
  Edit(project, keys);
  EXPECT_EQ(ScreenText(16, 4, 3), "  1");
  // A start of 255 is drawn at the last unit, 56: column 76, index 75 in the row.
  EXPECT_EQ(Crt().RowText(4).find('\xB1'), 75u);
  EXPECT_EQ(ScreenText(16, 6, 3), "  7");
  // From start 50 there is room for 57 - 50 = 7 units, columns 70 to 76, with the closing mark
  // next to them.
  EXPECT_EQ(ScreenText(70, 6, 8), "\xB1\xB1\xB1\xB1\xB1\xB1\xB1>");
  EXPECT_EQ(ScreenText(16, 8, 3), " 57");
  // The p marked the second bar, and its end is worked out from the cut length: 50 + 7 - 1 = 56,
  // not 69.
  EXPECT_EQ(ScreenText(55, 18, 15), "END   TIME = 56");
  // Moving the mark and drawing leave the stored values alone.
  EXPECT_EQ(project.GanttBars[0].Start, 255);
  EXPECT_EQ(project.GanttBars[0].Length, 0);
  EXPECT_EQ(project.GanttBars[1].Length, 20);

  // Editing a damaged bar stores the bar as shown, with the edit.
  ScriptedBackend& more = InstallScriptedConsole();
  more.Text("-");
  Edit(project, more);
  // The step back is taken from the shown start, 56, and not from the stored 255; the shown length
  // of 1 replaces the stored 0.
  EXPECT_EQ(project.GanttBars[0].Start, 55);
  EXPECT_EQ(project.GanttBars[0].Length, 1);
  EXPECT_EQ(project.GanttBars[1].Start, 50);
  EXPECT_EQ(project.GanttBars[1].Length, 20);
}

}  // namespace
}  // namespace kovra
