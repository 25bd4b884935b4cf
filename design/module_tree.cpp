/*
 * Tests the module table for circular references and, when none is found, draws it as an indented
 * tree on the screen or into a file. CheckTree runs the test and then hands over to SendTree,
 * which picks the destination and passes WriteTree a function that takes the lines. The recursive
 * walk shares one TreeDrawing, which holds the line budget and the marks of the modules on the
 * current path.
 */
#include "design/module_tree.h"

#include <string>
#include <vector>

#include "common/console.h"
#include "common/report_file.h"
#include "design/module_cycle.h"
#include "design/structure_chart.h"
#include "shell/keys.h"

namespace kovra {
namespace {

// At depth 2 the line starts with 10 blanks. The number shown is the one stored in the record, not
// the table index.
std::string BranchLine(const ModuleRecord& module, int depth) {
  return std::string(static_cast<std::size_t>(5 * depth), ' ') + "\xCC\xCD\xCD\xCD[" + std::to_string(module.Number) +
         "]--" + module.ModuleName.str();
}

void ShowCycleRefusal() {
  Console& crt = Crt();
  crt.WriteLn();
  crt.WriteLn("ERROR: *** PROCESS HALTED ***");
  const std::string indent(10, ' ');
  for (std::string_view line : {"Please Corrent Circular References.", "Child processes cannot call their parents",
                                "Recursion must be user-programmed."}) {
    crt.WriteLn(indent + std::string(line));
  }
}

// Asks where the tree goes and draws it there.
void SendTree(const ModuleTable& table) {
  Console& crt = Crt();
  crt.WriteLn("Current Structure is OK");
  crt.WriteLn();
  crt.Write("Send tree to (S)creen or (D)isk ?");
  bool extended = false;
  const char key = ReadUpcasedKey(extended);
  if (!extended) crt.Write(key);
  crt.WriteLn();
  // Every key but D, extended keys included, sends the tree to the screen.
  if (!extended && key == 'D') {
    ReportFile report("VTOC.REP");
    WriteTree(table, [&](std::string_view line) { report.WriteLine(line); });
    // Closed before the chart is written, so VTOC.REP is complete even when writing the chart
    // files fails.
    report.Close();
    WriteStructureChart(table);
  } else {
    WriteTree(table, [&](std::string_view line) { crt.WriteLn(line); });
  }
}

}  // namespace

std::string TreeCutOffLine(long leftOut) {
  const std::string count = leftOut > TreeCountLimit ? "more than " + std::to_string(TreeCountLimit) + " lines"
                            : leftOut == 1           ? "1 more line"
                                                     : std::to_string(leftOut) + " more lines";
  return "*** The tree is cut off here: " + count + " left out. ***";
}

void WriteTreeBranch(TreeDrawing& out, const ModuleTable& table, int depth, int m) {
  // Once LeftOut reaches 1000001 every pending call returns here at once, which bounds a walk that
  // shared children could make enormous.
  if (m < 1 || m > ModuleCount || out.LeftOut > TreeCountLimit) return;
  // Past the limit the same walk goes on, counting the lines it leaves out.
  const bool drawn = out.LinesLeft > 0;
  if (drawn) {
    --out.LinesLeft;
  } else {
    ++out.LeftOut;
  }
  const ModuleRecord& module = table.Module(m);
  // Returns without clearing the mark, which belongs to the call further up that is still drawing
  // this module.
  if (out.OnPath[m]) {
    if (drawn) out.WriteLine(BranchLine(module, depth) + std::string(TreeCircularMark));
    return;
  }
  if (drawn) out.WriteLine(BranchLine(module, depth));
  out.OnPath[m] = true;
  for (std::uint8_t child : module.Children) {
    if (child >= 1 && child <= ModuleCount) WriteTreeBranch(out, table, depth + 1, child);
  }
  // Only modules above the current line stay marked, so a child shared by two parents is drawn in
  // full under both.
  out.OnPath[m] = false;
}

void WriteTree(const ModuleTable& table, std::function<void(std::string_view)> writeLine) {
  TreeDrawing drawing(std::move(writeLine));
  WriteTreeBranch(drawing, table, 0, 1);
  // Written directly, outside the budget: a cut-off drawing has 1000 branch lines and this one.
  if (drawing.LeftOut > 0) drawing.WriteLine(TreeCutOffLine(drawing.LeftOut));
}

void CheckTree(const ModuleTable& table) {
  Console& crt = Crt();
  crt.ClrScr();
  crt.WriteLn("Checking Inter-relational dependencies.");
  crt.WriteLn();
  bool anyCycle = false;
  for (int m = 1; m <= ModuleCount; ++m) {
    // Covers modules that module 1 never reaches too, so a cycle among those also halts the
    // drawing.
    if (!ModuleOnCycle(table, m)) continue;
    crt.WriteLn("  Circular reference in module #" + std::to_string(m));
    anyCycle = true;
  }
  if (anyCycle) {
    ShowCycleRefusal();
  } else {
    SendTree(table);
  }
  crt.WriteLn();
  PressAnyKey();
}

}  // namespace kovra
