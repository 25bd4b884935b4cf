// makepro: builds the system Construct Prototype generated in the current
// folder with Free Pascal, as MAKEPRO.BAT built it with Turbo Pascal.
#include <filesystem>

#include "codegen/build_contract.h"
#include "common/command_line.h"
#include "makepro/make_pro.h"
#include "makepro/stop_signals.h"

namespace {

constexpr kovra::ProgramDescription kMakepro = {
    .Name = "makepro",
    .Usage = "",
    .Summary =
        "Builds the system the workbench generated in the current folder with Free Pascal,\n"
        "as MAKEPRO.BAT and COMPILER.OPT of that folder say.\n",
    .Options = "",
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kovra;
  if (const auto answered = AnswerSoleOption(kMakepro, argc, argv)) return *answered;
  if (argc != 1) {
    return RefuseCommandLine(kMakepro, "it takes no arguments: run it in the folder of a generated system");
  }
  // A signal from outside lets makepro remove its build folder first, and
  // then ends it.
  CatchStopSignals();
  const int exitCode = MakePro(std::filesystem::path(CompanionUnitFolder()).lexically_normal().string());
  EndByStopSignal();
  return exitCode;
}
