#include "design/module_cycle.h"

#include <array>

namespace kovra {
namespace {

bool NamesAModule(int child) { return child >= 1 && child <= ModuleCount; }

// The fewest links from `from` to `target` (a way of at least one link),
// or 0 when target cannot be reached within `limit` links.
int ShortestWay(const ModuleTable& table, int from, int target, int limit) {
  std::array<bool, ModuleCount + 1> seen{};
  std::array<int, ModuleCount> frontier{};
  std::array<int, ModuleCount> next{};
  int frontierSize = 0;
  frontier[frontierSize++] = from;
  seen[from] = true;
  for (int links = 1; links <= limit && frontierSize > 0; ++links) {
    int nextSize = 0;
    for (int f = 0; f < frontierSize; ++f) {
      for (std::uint8_t child : table.Module(frontier[f]).Children) {
        if (child == target) return links;
        // The target ends a way; every other module is worth expanding
        // once, at the fewest links it can be reached with.
        if (!NamesAModule(child) || seen[child]) continue;
        seen[child] = true;
        next[nextSize++] = child;
      }
    }
    frontier = next;
    frontierSize = nextSize;
  }
  return 0;
}

}  // namespace

void CheckModuleCycle(std::uint8_t target, const ModuleTable& table, std::uint8_t current, std::uint8_t depth,
                      bool& ok) {
  if (!NamesAModule(current)) return;
  // Each level of the walk follows one link; levels below the limit go on
  // to the children's children.
  const int limit = depth >= CycleLinkLimit ? 1 : CycleLinkLimit + 1 - depth;
  if (ShortestWay(table, current, target, limit) != 0) ok = false;
}

bool ModuleOnCycle(const ModuleTable& table, int m) {
  if (!NamesAModule(m)) return false;
  bool ok = true;
  const auto module = static_cast<std::uint8_t>(m);
  CheckModuleCycle(module, table, module, 1, ok);
  return !ok;
}

bool ModuleOnAnyCycle(const ModuleTable& table, int m) {
  // No way back through 40 modules is longer than 40 links.
  return NamesAModule(m) && ShortestWay(table, m, m, ModuleCount) != 0;
}

}  // namespace kovra
