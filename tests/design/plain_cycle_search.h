#pragma once
#include <cstdint>

#include "project/project_record.h"

// The circular-reference test as a plain depth-first walk that follows
// every path of child links up to `limit` deep without remembering what it
// saw: the meaning the fast check must keep, for tests and the benchmark.
namespace kovra::testing {

inline void PlainCycleSearch(std::uint8_t target, const ModuleTable& table, std::uint8_t current, int depth, bool& ok,
                             int limit = 10) {
  for (std::uint8_t child : table.Module(current).Children) {
    if (child == target) {
      ok = false;
    } else if (child != 0 && child <= ModuleCount && depth < limit) {
      PlainCycleSearch(target, table, child, depth + 1, ok, limit);
    }
  }
}

inline bool PlainOnCycle(const ModuleTable& table, int m, int limit = 10) {
  bool ok = true;
  const auto module = static_cast<std::uint8_t>(m);
  PlainCycleSearch(module, table, module, 1, ok, limit);
  return !ok;
}

}  // namespace kovra::testing
