#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "project/project_record.h"

namespace kovra {

// The most branch lines one drawing of the tree writes. A module that is
// the child of several modules is drawn under each of them, so shared
// children can make a table without cycles draw billions of lines; past
// this many the drawing ends with one closing line that says how many
// were left out, counted up to TreeCountLimit.
inline constexpr int TreeLineLimit = 1000;
inline constexpr long TreeCountLimit = 1000000;

// The closing line of a drawing that left `leftOut` lines out; a count past
// TreeCountLimit is said as more than the limit.
std::string TreeCutOffLine(long leftOut);
// Appended to the line of a module that calls back up the tree on a way
// too long for the circular-reference test; it is not descended into again.
inline constexpr std::string_view TreeCircularMark = " <- circular: drawn above";

// One drawing of the tree on its way to the screen or a file: where the
// lines go, how many may still be written, and the modules on the way
// from the root to the line being written.
struct TreeDrawing {
  explicit TreeDrawing(std::function<void(std::string_view)> writeLine) : WriteLine(std::move(writeLine)) {}

  std::function<void(std::string_view)> WriteLine;
  int LinesLeft = TreeLineLimit;
  long LeftOut = 0;  // lines past the limit, counted only
  std::array<bool, ModuleCount + 1> OnPath{};
};

// The line of module m (1..40) indented by 5 blanks per level, then,
// level by level, the lines of its children in slot order. Child numbers
// outside 1..40 name no module and are passed over.
void WriteTreeBranch(TreeDrawing& out, const ModuleTable& table, int depth, int m);

// The whole tree from module 1.
void WriteTree(const ModuleTable& table, std::function<void(std::string_view)> writeLine);

// "View Tree Structure": the circular-reference test over all 40 modules,
// then the tree on the screen or into VTOC.REP, or the list of the modules
// on a cycle.
void CheckTree(const ModuleTable& table);

}  // namespace kovra
