// Construct Prototype's generation of the largest system a design holds
// (all 40 modules, three dictionaries) next to Free Pascal compiling what
// it generated, and its regeneration over sources changed by hand, whose
// changes are merged into the new text, next to the same regeneration over
// sources nobody touched.
//
//   build/bench/codegen_bench                    (or bench/codegen-bench.sh)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "codegen/generate_modules.h"
#include "codegen/generated_bases.h"
#include "codegen/numbered_backup.h"
#include "codegen/types_unit.h"
#include "common/scripted_console.h"
#include "tests/codegen/forty_modules.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace {

using kovra::testing::DesignFixture;

// One folder with the design's token files, kept for the whole run.
struct FortyModuleFolder {
  kovra::testing::TempFolder folder;
  DesignFixture design;
  FortyModuleFolder() {
    kovra::InstallScriptedConsole();
    kovra::testing::BuildFortyModules(design);
    for (const char* unit : {"PROSOURC.PAS", "GEN_MENU.PAS"}) {
      std::filesystem::copy_file(std::string(PASCAL_FOLDER) + "/" + unit, unit);
    }
  }
};

FortyModuleFolder& Folder() {
  static FortyModuleFolder folder;
  return folder;
}

void Generate() {
  kovra::BuildTypesUnit(Folder().design.Design());
  kovra::GenerateModules(kovra::LoadDesignModel(Folder().design.Design()));
}

void RemoveGenerated() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if ((extension == ".PAS" && name != "PROSOURC.PAS" && name != "GEN_MENU.PAS") || name == "PROMENUS.DBF") {
      std::filesystem::remove(entry.path());
    }
  }
  std::filesystem::remove_all(kovra::GeneratedBaseFolder);
}

// PROTYPES.PAS, 40 units and the menu file written into a folder that has
// none of them yet, as Construct Prototype writes them after its checks
// (the console is the scripted one). Every file is flushed to the disk
// before it takes its name.
void GenerateFortyModules(benchmark::State& state) {
  Folder();
  for (auto _ : state) {
    state.PauseTiming();
    RemoveGenerated();
    state.ResumeTiming();
    Generate();
  }
}
BENCHMARK(GenerateFortyModules)->Unit(benchmark::kMillisecond);

// The same design generated again: every source already holds its text
// and is left as it is; only the menu file is written anew.
void RegenerateFortyModules(benchmark::State& state) {
  Generate();
  for (auto _ : state) Generate();
}
BENCHMARK(RegenerateFortyModules)->Unit(benchmark::kMillisecond);

// The sources the generator writes (PROTYPES.PAS and the 40 units), as
// the merge bases it keeps name them, with their text.
std::vector<std::pair<std::string, std::string>> GeneratedSources() {
  std::vector<std::pair<std::string, std::string>> sources;
  for (const auto& entry : std::filesystem::directory_iterator(kovra::GeneratedBaseFolder)) {
    const std::string name = entry.path().filename().string();
    sources.emplace_back(name, kovra::testing::ReadFileBytes(name));
  }
  return sources;
}

// Sets the folder up as a design change would leave it: every source and
// its base hold the text generated before the change (here the text of now
// with a first line that the new run no longer writes), and every source,
// when changed by hand, also holds a line the analyst added at its end.
void PrepareRegeneration(const std::vector<std::pair<std::string, std::string>>& sources, bool changedByHand) {
  for (const auto& [name, text] : sources) {
    const std::string before = "{ generated before the design changed }\r\n" + text;
    kovra::testing::WriteFileBytes(kovra::GeneratedBasePath(name), before);
    kovra::testing::WriteFileBytes(name, changedByHand ? before + "{ filled in by hand }\r\n" : before);
    std::filesystem::remove(kovra::BackupName(name, 0));
  }
}

// Construct Prototype's generation after a design change that touched
// every unit: with no hand changes each source is simply written anew;
// with every source changed by hand each is kept as .BAK and gets the new
// text merged in.
void RegenerateAfterADesignChange(benchmark::State& state) {
  const bool changedByHand = state.range(0) != 0;
  Generate();
  const auto sources = GeneratedSources();
  for (auto _ : state) {
    state.PauseTiming();
    PrepareRegeneration(sources, changedByHand);
    state.ResumeTiming();
    Generate();
  }
  // The number of sources, for the cost per source (a label, since the
  // CSV output takes a counter only when every benchmark has it).
  state.SetLabel(std::to_string(sources.size()));
}
BENCHMARK(RegenerateAfterADesignChange)->ArgName("changedByHand")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Free Pascal building the generated system from nothing: the main
// program with every unit it uses, and the one unit no module calls.
void CompileFortyModules(benchmark::State& state) {
  Generate();
  for (auto _ : state) {
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      const std::string extension = entry.path().extension().string();
      if (extension == ".ppu" || extension == ".o") std::filesystem::remove(entry.path());
    }
    for (const char* source : {"MAIN.PAS", "ALG40.PAS"}) {
      const auto run = kovra::testing::RunProgram(FREE_PASCAL, {"-Mtp", source});
      if (run.ExitCode != 0) state.SkipWithError(("fpc failed on " + std::string(source) + ":\n" + run.Out).c_str());
    }
  }
}
BENCHMARK(CompileFortyModules)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
