/*
 * Checks the search for modules that call themselves through their children, on small hand-made
 * tables and on random ones. Tables are built by TableOf, Ring or RandomTable, and ModuleOnCycle
 * is then asked about each module. Its answers, and those of CheckModuleCycle called directly, are
 * compared with a plain search that follows every path. ModuleOnCycle reports only ways back of at
 * most ten links, while ModuleOnAnyCycle has no such limit, so rings of 10 and 11 are the cases
 * that tell them apart.
 */
#include "design/module_cycle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

#include "tests/design/plain_cycle_search.h"

namespace kovra {
namespace {

// One module and the children it calls, put into its slots from the first on. A module has ten
// slots, so a Link may list at most ten children.
struct Link {
  int From;
  std::initializer_list<int> Children;
};

// Module numbers start at 1 and a child of 0 is an empty slot, so modules that no Link names stay
// in the table without children.
ModuleTable TableOf(std::initializer_list<Link> links) {
  ModuleTable table{};
  for (int m = 1; m <= ModuleCount; ++m) table.Module(m).Number = static_cast<std::uint8_t>(m);
  for (const Link& link : links) {
    int slot = 0;
    for (int child : link.Children) table.Module(link.From).Children[slot++] = static_cast<std::uint8_t>(child);
  }
  return table;
}

// A ring first -> first + 1 -> ... -> first + length - 1 -> first.
ModuleTable Ring(int first, int length) {
  // The ring must fit the table: first + length - 1 may not exceed ModuleCount.
  ModuleTable table = TableOf({});
  for (int i = 0; i < length; ++i) {
    // The last module points back to the first: Ring(5, 10) links 5 to 6 and so on up to 14, and
    // 14 to 5. With length 1 the module names itself.
    table.Module(first + i).Children[0] = static_cast<std::uint8_t>(i + 1 < length ? first + i + 1 : first);
  }
  return table;
}

// The modules are collected in ascending order, so the expected lists have to be sorted too.
std::vector<int> ReportedModules(const ModuleTable& table) {
  std::vector<int> reported;
  for (int m = 1; m <= ModuleCount; ++m) {
    if (ModuleOnCycle(table, m)) reported.push_back(m);
  }
  return reported;
}

TEST(CheckModuleCycle, ReportsExactlyTheModulesWithAShortWayBack) {
  struct Case {
    const char* name;
    ModuleTable table;
    std::vector<int> reported;
  };
  // The tree reaches module 4 by two paths, which alone is no cycle. In the ring of 11 each module
  // is eleven links from itself, one more than the search follows.
  const Case cases[] = {
      {"no children", TableOf({}), {}},
      {"a tree", TableOf({{1, {2, 3}}, {2, {4}}, {3, {4, 5}}}), {}},
      {"a module naming itself", TableOf({{1, {2}}, {2, {5, 2}}}), {2}},
      {"2 -> 3 -> 2", TableOf({{1, {2}}, {2, {3}}, {3, {2}}}), {2, 3}},
      {"a child calling the root", TableOf({{1, {2}}, {2, {3}}, {3, {1}}}), {1, 2, 3}},
      {"a ring of 10", Ring(5, 10), {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"a ring of 11", Ring(5, 11), {}},
      {"a ring of 11 with a short cut back",
       [] {
         // Only 5 to 10 gain the shorter way. Modules 11 to 15 still need all eleven links to come
         // back to themselves and stay unreported.
         ModuleTable table = Ring(5, 11);
         table.Module(10).Children[1] = 5;  // 5 .. 10 -> 5 is six links
         return table;
       }(),
       {5, 6, 7, 8, 9, 10}},
      {"a module below a cycle is not on it", TableOf({{2, {3}}, {3, {2, 4}}, {4, {}}}), {2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReportedModules(c.table), c.reported) << c.name;
    for (int m = 1; m <= ModuleCount; ++m) {
      EXPECT_EQ(ModuleOnCycle(c.table, m), testing::PlainOnCycle(c.table, m)) << c.name << ", module " << m;
    }
  }
}

TEST(CheckModuleCycle, LeavesOkAloneWhenNothingIsFound) {
  // Modules 2 and 3 form a ring, but module 1 has no children, so a search starting there never
  // reaches them.
  const ModuleTable table = TableOf({{2, {3}}, {3, {2}}});
  bool ok = true;
  CheckModuleCycle(1, table, 1, 1, ok);
  EXPECT_TRUE(ok);
  // The search only ever clears ok. A caller must set it to true before the first call and may
  // then pass it through several.
  ok = false;  // never set back to true
  CheckModuleCycle(1, table, 1, 1, ok);
  EXPECT_FALSE(ok);
}

// Child numbers a damaged project file may hold name no module: they are
// neither followed nor read outside the table.
TEST(CheckModuleCycle, ChildNumbersOutsideTheTableAreNotFollowed) {
  // In module 1 the two impossible numbers stand before the valid 2, so the search has to skip
  // them and go on, not stop. Module 40 naming itself covers the last number that is valid.
  const ModuleTable table = TableOf({{1, {41, 255, 2}}, {2, {200, 1}}, {40, {40}}});
  EXPECT_EQ(ReportedModules(table), (std::vector<int>{1, 2, 40}));
  bool ok = true;
  // Here the starting module itself is out of range: 0, one past the last, and the largest a byte
  // can hold.
  CheckModuleCycle(7, table, 0, 1, ok);
  CheckModuleCycle(7, table, 41, 1, ok);
  CheckModuleCycle(7, table, 255, 1, ok);
  EXPECT_TRUE(ok);
}

// The check before generation finds rings of every length, the longest
// through all 40 modules, and nothing in a tree.
TEST(ModuleOnAnyCycle, FindsRingsOfEveryLength) {
  // 11 and 40 are rings that ModuleOnCycle would pass over.
  for (int length : {1, 2, 10, 11, 40}) {
    const ModuleTable table = Ring(1, length);
    for (int m = 1; m <= ModuleCount; ++m) EXPECT_EQ(ModuleOnAnyCycle(table, m), m <= length) << length << ", " << m;
  }
  const ModuleTable tree = TableOf({{1, {2, 3}}, {2, {4, 5}}, {3, {4}}});
  // The loop runs from 0 to 41, so the numbers just outside the table are asked about too and must
  // give false.
  for (int m = 0; m <= ModuleCount + 1; ++m) EXPECT_FALSE(ModuleOnAnyCycle(tree, m)) << m;
}

// Up to maxChildren children per module (exactly one when maxChildren is
// 1, which makes long rings likely), in random slots.
ModuleTable RandomTable(std::mt19937& random, int maxChildren) {
  ModuleTable table = TableOf({});
  // Two draws may hit the same slot, and the later child then replaces the earlier, so a module
  // can end up with fewer children than were drawn. A module may also draw itself.
  std::uniform_int_distribution<int> count(maxChildren == 1 ? 1 : 0, maxChildren);
  std::uniform_int_distribution<int> module(1, ModuleCount);
  std::uniform_int_distribution<int> slot(0, 9);
  for (int m = 1; m <= ModuleCount; ++m) {
    const int children = count(random);
    for (int i = 0; i < children; ++i)
      table.Module(m).Children[slot(random)] = static_cast<std::uint8_t>(module(random));
  }
  return table;
}

TEST(CheckModuleCycle, AgreesWithThePlainSearchOnRandomTables) {
  // The fixed seed repeats the same tables on each run with one standard library. Another library
  // may draw other tables, as the standard does not fix how the distributions pick their values.
  std::mt19937 random(1989);
  int reported = 0;
  int passed = 0;
  for (int round = 0; round < 400; ++round) {
    // The limit goes through 1, 2, 3 and 4 in turn, 100 tables each; with 40 modules a table that
    // makes 16000 answers to compare.
    const ModuleTable table = RandomTable(random, round % 4 + 1);
    for (int m = 1; m <= ModuleCount; ++m) {
      const bool onCycle = ModuleOnCycle(table, m);
      ASSERT_EQ(onCycle, testing::PlainOnCycle(table, m)) << "round " << round << ", module " << m;
      ++(onCycle ? reported : passed);
    }
  }
  // Both answers occur often, so the agreement means something.
  EXPECT_GT(reported, 1000);
  EXPECT_GT(passed, 1000);
}

// Other targets, start modules and depths than the usual m, m, 1: the same
// answer as the walk that follows every path.
TEST(CheckModuleCycle, AgreesWithThePlainSearchForAnyTargetStartAndDepth) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> module(1, ModuleCount);
  for (int round = 0; round < 200; ++round) {
    // With two children at most, the number of paths can no more than double with each link, which
    // keeps the plain walk short.
    const ModuleTable table = RandomTable(random, 2);
    // The depths lie at the start of the count, around the limit of ten, and far beyond it.
    for (int depth : {0, 1, 4, 9, 10, 11, 200}) {
      const auto target = static_cast<std::uint8_t>(module(random));
      const auto current = static_cast<std::uint8_t>(module(random));
      // Both results start as true because a search can only clear them.
      bool fast = true;
      bool plain = true;
      CheckModuleCycle(target, table, current, static_cast<std::uint8_t>(depth), fast);
      testing::PlainCycleSearch(target, table, current, depth, plain);
      ASSERT_EQ(fast, plain) << "round " << round << ", target " << int(target) << ", from " << int(current)
                             << ", depth " << depth;
    }
  }
}

}  // namespace
}  // namespace kovra
