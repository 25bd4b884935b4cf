// The structure chart of the module tree on the worst table the tree check
// lets through: 40 modules, each calling the ten that follow it, so that
// children are shared everywhere (355 arrows) and no way leads back. One
// run writes VTOC.DOT and lays out VTOC.SVG with Graphviz's dot, as the
// "View Tree Structure" key does.
//
//   build/bench/chart_bench                      (or bench/chart-bench.sh)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>

#include "common/program_search.h"
#include "design/structure_chart.h"

namespace {

kovra::ModuleTable SharedEverywhere() {
  kovra::ModuleTable table{};
  for (int k = 1; k <= kovra::ModuleCount; ++k) {
    kovra::ModuleRecord& module = table.Module(k);
    module.Number = static_cast<std::uint8_t>(k);
    module.FileName = "FILE" + std::to_string(k);
    module.ModuleName = "MODULE" + std::to_string(k);
    module.Type = kovra::ModuleAlgorithm;
    for (int i = 0; i < 10 && k + 1 + i <= kovra::ModuleCount; ++i) {
      module.Children[i] = static_cast<std::uint8_t>(k + 1 + i);
    }
  }
  return table;
}

// The DOT text alone.
void DotText(benchmark::State& state) {
  const kovra::ModuleTable table = SharedEverywhere();
  for (auto _ : state) benchmark::DoNotOptimize(kovra::StructureChartDot(table));
}
BENCHMARK(DotText)->Unit(benchmark::kMicrosecond);

// VTOC.DOT and VTOC.SVG written, dot included.
void DotAndSvgFiles(benchmark::State& state) {
  if (kovra::FindProgramOnPath("dot").empty()) {
    state.SkipWithError("Graphviz's dot is not installed");
    return;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kovra-chart-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  const kovra::ModuleTable table = SharedEverywhere();
  for (auto _ : state) kovra::WriteStructureChart(table);
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}
BENCHMARK(DotAndSvgFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
