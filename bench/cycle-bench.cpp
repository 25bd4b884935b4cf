// The circular-reference test of the module tree on the densest table the
// module editor allows, next to the plain walk that follows every path of
// child links up to ten deep.
//
//   build/bench/cycle_bench                      (or bench/cycle-bench.sh)
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "design/module_cycle.h"
#include "tests/design/plain_cycle_search.h"

namespace {

using kovra::ModuleCount;
using kovra::ModuleTable;

// Every module calls ten different modules out of 2..39, the numbers the
// editor takes as children: module k calls the ten that follow it, round
// within 2..39.
ModuleTable DensestTable() {
  ModuleTable table{};
  for (int k = 1; k <= ModuleCount; ++k) {
    kovra::ModuleRecord& module = table.Module(k);
    module.Number = static_cast<std::uint8_t>(k);
    for (int i = 0; i < 10; ++i) module.Children[i] = static_cast<std::uint8_t>(2 + (k - 1 + i) % 38);
  }
  return table;
}

const ModuleTable& Table() {
  static const ModuleTable table = DensestTable();
  return table;
}

// How many times the plain walk for module m enters a module: the ways
// from m of up to nine links that do not come back to m, counted level by
// level without walking them.
double PlainWalkCalls(const ModuleTable& table, int m) {
  std::array<double, ModuleCount + 1> ways{};
  ways[m] = 1;
  double calls = 1;
  for (int depth = 1; depth < 10; ++depth) {
    std::array<double, ModuleCount + 1> next{};
    for (int v = 1; v <= ModuleCount; ++v) {
      for (std::uint8_t child : table.Module(v).Children) {
        if (child != 0 && child != m) next[child] += ways[v];
      }
    }
    ways = next;
    for (double w : ways) calls += w;
  }
  return calls;
}

void OurCheckAllModules(benchmark::State& state) {
  for (auto _ : state) {
    int onCycle = 0;
    for (int m = 1; m <= ModuleCount; ++m) onCycle += kovra::ModuleOnCycle(Table(), m) ? 1 : 0;
    benchmark::DoNotOptimize(onCycle);
  }
  double plainCalls = 0;
  for (int m = 1; m <= ModuleCount; ++m) plainCalls += PlainWalkCalls(Table(), m);
  state.counters["plain_calls"] = plainCalls;
}
BENCHMARK(OurCheckAllModules)->Unit(benchmark::kMicrosecond);

// One module at the given depth limit; module 1 is no module's child, so no
// way is cut short by reaching it.
void PlainSearchModule1(benchmark::State& state) {
  const int limit = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(kovra::testing::PlainOnCycle(Table(), 1, limit));
  if (limit == 10) state.counters["plain_calls"] = PlainWalkCalls(Table(), 1);
}
BENCHMARK(PlainSearchModule1)->DenseRange(6, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSearchModule1)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
