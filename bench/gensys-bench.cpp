// The road from a design to a running system, for the largest system a
// design holds (40 modules): Construct Prototype's generation (on the
// scripted console, the compiler options as they are) and makepro's build
// with Free Pascal. The system is left in FOLDER for bench/gensys-bench.sh
// to start on a pseudo-terminal.
//
//   build/bench/gensys_bench FOLDER [REPEAT]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "codegen/implement_system.h"
#include "common/scripted_console.h"
#include "tests/codegen/forty_modules.h"
#include "tests/support/run_program.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs the work once and returns its wall time in fractional milliseconds. The steady clock is
// used because a change of the system time during a run cannot shift it.
double Milliseconds(const std::function<void()>& run) {
  const Clock::time_point start = Clock::now();
  run();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the values by copy, so sorting leaves the caller's vector in its order. The vector must
// not be empty. With an even count the upper of the two middle values is returned: for 4 values
// that is index 2, the third smallest.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void ConstructPrototype(kovra::testing::DesignFixture& design) {
  kovra::InstallScriptedConsole().Text("X ");
  kovra::Bool8 implemented = false;
  kovra::ImplementSystem(design.Design(), design.Project().Requirements, implemented);
  if (!implemented) {
    std::fputs("gensys_bench: Construct Prototype stopped before the end\n", stderr);
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: gensys_bench FOLDER [REPEAT]\n", stderr);
    return 2;
  }
  const int repeat = argc == 3 ? std::max(1, std::atoi(argv[2])) : 5;
  std::filesystem::create_directories(argv[1]);
  std::filesystem::current_path(argv[1]);
  kovra::testing::DesignFixture design;
  kovra::testing::BuildFortyModules(design);

  const double first = Milliseconds([&] { ConstructPrototype(design); });
  std::vector<double> again;
  for (int i = 0; i < repeat; ++i) again.push_back(Milliseconds([&] { ConstructPrototype(design); }));

  std::vector<double> builds;
  for (int i = 0; i < repeat; ++i) {
    builds.push_back(Milliseconds([] {
      const kovra::testing::ProgramRun build = kovra::testing::RunProgram(MAKEPRO_PROGRAM, {});
      if (build.ExitCode != 0) {
        std::fprintf(stderr, "gensys_bench: makepro failed:\n%s%s", build.Out.c_str(), build.Err.c_str());
        std::exit(1);
      }
    }));
  }
  std::printf(
      "a system of 40 modules on three dictionaries (6 menus under the main one, 6 inputs,\n"
      "6 outputs, 6 screen forms, 6 reports, 9 algorithms), median of %d:\n",
      repeat);
  std::printf("  Construct Prototype into an empty folder:   %8.1f ms\n", first);
  std::printf("  Construct Prototype again, nothing changed: %8.1f ms\n", Median(again));
  std::printf("  makepro (fpc -Mtp -B, every unit):          %8.1f ms\n", Median(builds));
  std::printf("  generation / build:                         %8.3f\n", first / Median(builds));
  return 0;
}
