/*
 * Shows a project's phases as horizontal bars and lets single keys move, stretch or shrink the bar
 * of the current phase. EditGanttChart draws the fixed screen, then the bars from local copies
 * made by DrawableBar, and hands the keys to RunCommandScreen. An edit changes the copy, redraws
 * its row and stores the result in the caller's array, so a phase that gets no edit key keeps its
 * record as it was.
 */
#include "charts/gantt_chart.h"

#include <string>
#include <vector>

#include "charts/gantt_bars.h"
#include "common/console.h"
#include "shell/boxes.h"
#include "shell/command_screen.h"
#include "shell/list_arrow.h"
#include "shell/text_format.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

constexpr char kShade = '\xB1';
constexpr char kMarker = '\x1A';
// Column of unit 0; the last unit, 56, falls in column 76, just before the closing mark in column
// 77.
constexpr int FirstUnitColumn = 20;

int RowOf(int phase) { return 2 * phase + 2; }  // phase 1..6

void DrawChartScreen(const PString<30>& projectName, const PString<8>& deadline) {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(23, 1, "KOVRA V1.2 VIEW / EDIT GANTT CHART");
  DrawDoubleBox(1, 2, 79, 16);
  const char* labels[PhaseCount] = {"SURVEY", "STUDY", "DEFINE   ", "EVALUATE", "DESIGN", "IMPLEMENT"};
  for (int phase = 1; phase <= PhaseCount; ++phase) {
    crt.WriteAt(5, RowOf(phase), labels[phase - 1]);
    crt.WriteAt(15, RowOf(phase), ">   <");
    crt.WriteAt(77, RowOf(phase), ">");
  }
  // The 1 lands in column 20, under unit 0, so the ruler counts from 1 while Start counts from 0.
  crt.WriteAt(15, 15, "TIME:1");
  for (int tens = 1; tens <= 5; ++tens) crt.WriteAt(19 + 10 * tens, 15, std::to_string(10 * tens));
  DrawDoubleBox(1, 19, 79, 23);
  crt.WriteAt(5, 20, "[\x1A]   (EXPAND TIME LENGTH)");
  crt.WriteAt(5, 21, "[\x1B]   (DECAY  TIME LENGTH)");
  crt.WriteAt(5, 22, "[\x18 \x19] (CHANGES PROJECT PHASE)");
  crt.WriteAt(46, 20, "[+]  =  MOVE START AHEAD");
  crt.WriteAt(46, 21, "[-]  =  MOVE START BACKWARD");
  crt.WriteAt(46, 22, "[X]  =  EXIT");
  crt.WriteAt(5, 17, "PROJECT NAME:" + projectName.str());
  crt.WriteAt(5, 18, "DEAD LINE   :" + deadline.str());
}

void DrawBar(int phase, const GanttBar& bar) {
  Crt().WriteAt(FirstUnitColumn + bar.Start, RowOf(phase), std::string(bar.Length, kShade));
  // Three columns fill the gap between the marks at 15 and 19, so a shorter number overwrites a
  // longer one and EraseBar can leave it alone.
  Crt().WriteAt(16, RowOf(phase), RightAligned(std::to_string(bar.Length), 3));
}

void EraseBar(int phase, const GanttBar& bar) {
  Crt().WriteAt(FirstUnitColumn + bar.Start, RowOf(phase), std::string(bar.Length, ' '));
}

// The change a key makes to a bar, within the chart's limits.
void EditBar(char key, GanttBar& bar) {
  switch (key) {
    case 'M':
      // Start + Length is the unit after the bar: with Start 50 and Length 6 it is 56, so one more
      // unit fits; at 57 the key changes nothing.
      if (bar.Start + bar.Length < ChartUnits) ++bar.Length;
      break;
    case 'K':
      if (bar.Length > 1) --bar.Length;
      break;
    case '+':
      if (bar.Start + bar.Length < ChartUnits) ++bar.Start;
      break;
    case '-':
      if (bar.Start > 0) --bar.Start;
      break;
    default:
      break;
  }
}

}  // namespace

void EditGanttChart(GanttBar (&bars)[PhaseCount], const PString<30>& projectName, const PString<8>& deadline) {
  Console& crt = Crt();
  DrawChartScreen(projectName, deadline);
  GanttBar shown[PhaseCount];
  for (int k = 0; k < PhaseCount; ++k) {
    shown[k] = DrawableBar(bars[k]);
    DrawBar(k + 1, shown[k]);
  }
  int phase = 1;
  const auto movePhase = [&](int step) {
    // The old marker must go while phase still names its row; Show draws the new one.
    crt.WriteAt(3, RowOf(phase), " ");
    phase = WrapStep(phase, step, PhaseCount);
  };
  const auto edit = [&](char key) {
    GanttBar& bar = shown[phase - 1];
    // Erasing needs the old extent and must precede drawing: for + on Start 3, Length 4, columns
    // 23 to 26 are cleared, then 24 to 27 drawn.
    const GanttBar before = bar;
    EditBar(key, bar);
    EraseBar(phase, before);
    DrawBar(phase, bar);
    bars[phase - 1] = bar;
  };
  // The arrow keys' scan codes are the codes of H, P, K and M, so those
  // letters act as the arrows; other extended keys do nothing.
  std::vector<CommandKey> keys;
  for (const bool extended : {false, true}) {
    keys.push_back({'H', [&] { movePhase(-1); }, extended});
    keys.push_back({'P', [&] { movePhase(+1); }, extended});
    keys.push_back({'M', [&] { edit('M'); }, extended});
    keys.push_back({'K', [&] { edit('K'); }, extended});
  }
  keys.push_back({'+', [&] { edit('+'); }});
  keys.push_back({'-', [&] { edit('-'); }});
  RunCommandScreen({.Show =
                        [&] {
                          const GanttBar& bar = shown[phase - 1];
                          crt.WriteAt(55, 17, "START TIME = " + RightAligned(std::to_string(bar.Start), 2));
                          crt.WriteAt(55, 18,
                                      "END   TIME = " + RightAligned(std::to_string(bar.Start + bar.Length - 1), 2));
                          crt.WriteAt(3, RowOf(phase), std::string(1, kMarker));
                        },
                    .Keys = keys});
}

}  // namespace kovra
