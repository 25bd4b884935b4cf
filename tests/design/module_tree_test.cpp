/*
 * Builds small module tables in memory and checks how they are drawn as a text tree. The WriteTree
 * tests collect the lines given to a callback, which pins their order, indentation and limit. The
 * CheckTree tests run the whole dialogue: the keys are queued in a scripted console first, then
 * the screen rows or VTOC.REP are compared with the expected text.
 */
#include "design/module_tree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "common/scripted_console.h"
#include "tests/design/design_test_support.h"

namespace kovra {
namespace {

using testing::NewDesign;
using testing::ReadFileBytes;
using testing::SetModule;
using testing::TempFolder;
using testing::TrimmedRow;

const std::string Branch = "\xCC\xCD\xCD\xCD";

std::vector<std::string> TreeLines(const ModuleTable& table) {
  std::vector<std::string> lines;
  WriteTree(table, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string Indent(int levels) { return std::string(static_cast<std::size_t>(5 * levels), ' '); }

// 1 -> {2, 3}, 2 -> {4}.
DesignBlock SmallTree() {
  DesignBlock design = NewDesign();
  SetModule(design, 1, "MAIN", "MAINMENU", ModuleMenu, {2, 3});
  SetModule(design, 2, "ADDC", "ADDCUST", ModuleInput, {4});
  SetModule(design, 3, "REPS", "REPORTS", ModuleReport);
  SetModule(design, 4, "CFORM", "CUSTFORM", ModuleScreenForm);
  return design;
}

// The order is depth first: 4 is drawn straight after its parent 2 and before 3, the second child
// of 1.
TEST(WriteTree, IndentsEachLevelByFiveBlanks) {
  EXPECT_EQ(TreeLines(SmallTree().ModuleTable),
            (std::vector<std::string>{Branch + "[1]--MAINMENU", Indent(1) + Branch + "[2]--ADDCUST",
                                      Indent(2) + Branch + "[4]--CUSTFORM", Indent(1) + Branch + "[3]--REPORTS"}));
}

TEST(WriteTree, CasesOfTheTable) {
  struct Case {
    const char* name;
    DesignBlock design;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a new project draws module 1 alone, with its empty name", NewDesign(), {Branch + "[1]--"}},
      {"a child without a name is drawn with an empty name",
       [] {
         DesignBlock design = NewDesign();
         // A child number of 0 is an empty slot and does not end the list, so the 7 after it is
         // still drawn; module 7 was never filled in, hence the empty name.
         SetModule(design, 1, "MAIN", "MAINMENU", ModuleMenu, {0, 7});
         return design;
       }(),
       {Branch + "[1]--MAINMENU", Indent(1) + Branch + "[7]--"}},
      {"a shared child is drawn under each parent",
       [] {
         DesignBlock design = NewDesign();
         SetModule(design, 1, "MAIN", "M", ModuleMenu, {2, 3});
         SetModule(design, 2, "A", "A", ModuleMenu, {4});
         SetModule(design, 3, "B", "B", ModuleMenu, {4});
         SetModule(design, 4, "C", "C", ModuleReport);
         return design;
       }(),
       {Branch + "[1]--M", Indent(1) + Branch + "[2]--A", Indent(2) + Branch + "[4]--C", Indent(1) + Branch + "[3]--B",
        Indent(2) + Branch + "[4]--C"}},
      {"the stored module number is drawn",
       [] {
         DesignBlock design = NewDesign();
         SetModule(design, 1, "MAIN", "M", ModuleMenu, {2});
         // The link from 1 still says 2, which finds the record; the 17 in the drawing comes from
         // the record's own Number.
         design.ModuleTable.Module(2).Number = 17;
         return design;
       }(),
       {Branch + "[1]--M", Indent(1) + Branch + "[17]--"}},
      {"child numbers outside the table are passed over",
       [] {
         DesignBlock design = NewDesign();
         // 41 is the first number past the table and 255 the largest a byte holds; the 2 between
         // them shows that the walk goes on after a number it passes over.
         SetModule(design, 1, "MAIN", "M", ModuleMenu, {41, 2, 255});
         return design;
       }(),
       {Branch + "[1]--M", Indent(1) + Branch + "[2]--"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TreeLines(c.design.ModuleTable), c.lines) << c.name;
}

// A ring longer than the test looks: drawn once round, the module that
// closes it marked and not descended into.
TEST(WriteTree, ACycleTooLongForTheTestEndsAtTheModuleAlreadyAbove) {
  DesignBlock design = NewDesign();
  // PlainCycleSearch starts at depth 1 and goes to depth 10, so it finds rings of up to 10 links;
  // with 11 modules, the last calling the first, this is the shortest ring it misses.
  for (int m = 1; m <= 11; ++m) SetModule(design, m, "F", "M" + std::to_string(m), ModuleMenu, {m == 11 ? 1 : m + 1});
  const std::vector<std::string> lines = TreeLines(design.ModuleTable);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[10], Indent(10) + Branch + "[11]--M11");
  EXPECT_EQ(lines[11], Indent(11) + Branch + "[1]--M1" + std::string(TreeCircularMark));
}

// Module k calls k + 1 .. k + 10: no cycle, but billions of ways down.
TEST(WriteTree, SharedChildrenStopAfterTheLineLimitWithOneClosingLine) {
  DesignBlock design = NewDesign();
  for (int k = 1; k <= ModuleCount; ++k) {
    ModuleRecord& module = design.ModuleTable.Module(k);
    // Links go only to higher numbers and stop at ModuleCount: that rules out a cycle and leaves
    // the last module without children.
    for (int i = 0; i < 10 && k + 1 + i <= ModuleCount; ++i) module.Children[i] = static_cast<std::uint8_t>(k + 1 + i);
  }
  const std::vector<std::string> lines = TreeLines(design.ModuleTable);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(TreeLineLimit) + 1);
  EXPECT_EQ(lines.back(), "*** The tree is cut off here: more than 1000000 lines left out. ***");
  EXPECT_EQ(lines[1], Indent(1) + Branch + "[2]--");
}

// 1 -> 2..10, each of them -> 11..20, each of those -> 21..30:
// 1 + 9 + 90 + 900 lines, exactly the limit.
DesignBlock TreeOfTheLineLimit() {
  DesignBlock design = NewDesign();
  // Gives each module from..to the same children, first to first + count - 1: callRange(2, 10, 11,
  // 10) links each of the modules 2 to 10 to 11..20.
  const auto callRange = [&](int from, int to, int first, int count) {
    for (int k = from; k <= to; ++k) {
      for (int i = 0; i < count; ++i) design.ModuleTable.Module(k).Children[i] = static_cast<std::uint8_t>(first + i);
    }
  };
  callRange(1, 1, 2, 9);
  callRange(2, 10, 11, 10);
  callRange(11, 20, 21, 10);
  return design;
}

// 21 -> 31 adds a line under each of the 90 lines of module 21.
TEST(WriteTree, TheClosingLineSaysHowManyLinesWereLeftOut) {
  DesignBlock design = TreeOfTheLineLimit();
  // Module 31 has no children, so the full tree has 1000 + 90 = 1090 lines, and the 90 past the
  // limit are what the closing line reports.
  design.ModuleTable.Module(21).Children[0] = 31;
  const std::vector<std::string> lines = TreeLines(design.ModuleTable);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(TreeLineLimit) + 1);
  EXPECT_EQ(lines.back(), "*** The tree is cut off here: 90 more lines left out. ***");
  EXPECT_EQ(TreeCutOffLine(1), "*** The tree is cut off here: 1 more line left out. ***");
}

TEST(WriteTree, ATreeOfExactlyTheLimitHasNoClosingLine) {
  const std::vector<std::string> lines = TreeLines(TreeOfTheLineLimit().ModuleTable);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(TreeLineLimit));
  EXPECT_EQ(lines.back().find("cut off"), std::string::npos);
}

// Runs the tree check with the keys given; the screen is left to look at.
void RunCheckTree(const DesignBlock& design, std::string_view keys) {
  // The x answers the closing "press any key" prompt, so it comes after the caller's keys. The
  // script has to be in place before CheckTree reads a key.
  InstallScriptedConsole().Text(keys).Text("x");
  CheckTree(design.ModuleTable);
}

TEST(CheckTree, SendsTheTreeToTheScreen) {
  TempFolder folder;
  RunCheckTree(SmallTree(), "s");
  EXPECT_EQ(TrimmedRow(1), "Checking Inter-relational dependencies.");
  EXPECT_EQ(TrimmedRow(2), "");
  EXPECT_EQ(TrimmedRow(3), "Current Structure is OK");
  // The small s is accepted and echoed as a capital.
  EXPECT_EQ(TrimmedRow(5), "Send tree to (S)creen or (D)isk ?S");
  EXPECT_EQ(TrimmedRow(6), Branch + "[1]--MAINMENU");
  EXPECT_EQ(TrimmedRow(8), Indent(2) + Branch + "[4]--CUSTFORM");
  EXPECT_EQ(TrimmedRow(9), Indent(1) + Branch + "[3]--REPORTS");
  EXPECT_EQ(TrimmedRow(10), "");
  EXPECT_EQ(TrimmedRow(11), "Please Press any key to Continue.");
  EXPECT_FALSE(std::filesystem::exists("VTOC.REP"));
}

TEST(CheckTree, LowerCaseDWritesTheTreeToVtocRep) {
  TempFolder folder;
  // The old file is longer than the new report, so any bytes left over from it would make the
  // whole-file comparison below fail.
  testing::WriteFileBytes("VTOC.REP", std::string(3000, 'x'));
  RunCheckTree(SmallTree(), "d");
  EXPECT_EQ(TrimmedRow(5), "Send tree to (S)creen or (D)isk ?D");
  EXPECT_EQ(TrimmedRow(6), "");
  EXPECT_EQ(TrimmedRow(7), "Please Press any key to Continue.");
  EXPECT_EQ(ReadFileBytes("VTOC.REP"), Branch + "[1]--MAINMENU\r\n" + Indent(1) + Branch + "[2]--ADDCUST\r\n" +
                                           Indent(2) + Branch + "[4]--CUSTFORM\r\n" + Indent(1) + Branch +
                                           "[3]--REPORTS\r\n");
}

TEST(CheckTree, ListsTheModulesOnACycleAndDrawsNoTree) {
  TempFolder folder;
  DesignBlock design = SmallTree();
  // With the next line, 2 and 3 call each other. Module 1 still calls both, but no link leads back
  // to it, so it is not in the expected list.
  SetModule(design, 2, "ADDC", "ADDCUST", ModuleInput, {3});
  SetModule(design, 3, "REPS", "REPORTS", ModuleMenu, {2});
  // No answer is queued, because the screen or disk question is not asked once a cycle is found.
  RunCheckTree(design, "");
  const std::vector<std::string> expected = {
      "Checking Inter-relational dependencies.",
      "",
      "  Circular reference in module #2",
      "  Circular reference in module #3",
      "",
      "ERROR: *** PROCESS HALTED ***",
      "          Please Corrent Circular References.",
      "          Child processes cannot call their parents",
      "          Recursion must be user-programmed.",
      "",
      "Please Press any key to Continue.",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(TrimmedRow(static_cast<int>(i) + 1), expected[i]) << i;
  EXPECT_FALSE(std::filesystem::exists("VTOC.REP"));
}

TEST(CheckTreeDeathTest, AVtocRepThatCannotBeCreatedEndsTheProgram) {
  TempFolder folder;
  // A folder already bearing the name makes creating the file fail, whatever rights the user
  // running the test has.
  std::filesystem::create_directory("VTOC.REP");
  const DesignBlock design = SmallTree();
  // The statement runs in a child process, so neither the hook nor the exit touches the other
  // tests. The pattern wants the hook's line ahead of the error text: the terminal is restored
  // first.
  EXPECT_EXIT(
      {
        SetTerminalRestoreHook([] { std::fputs("terminal restored\n", stderr); });
        RunCheckTree(design, "D");
      },
      ::testing::ExitedWithCode(5), "terminal restored\n.*Runtime error 5 at 0000:0000\\.");
}

}  // namespace
}  // namespace kovra
