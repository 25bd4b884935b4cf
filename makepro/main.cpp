// makepro: builds the system Construct Prototype generated in the current
// folder with Free Pascal, as MAKEPRO.BAT built it with Turbo Pascal.
#include <filesystem>

#include "codegen/build_contract.h"
#include "makepro/make_pro.h"
#include "tools_common/cast_command.h"

int main(int argc, char**) {
  using namespace kovra;
  if (argc != 1) {
    Complain("makepro takes no arguments: run it in the folder of a generated system.");
    return kExitUsage;
  }
  return MakePro(std::filesystem::path(CompanionUnitFolder()).lexically_normal().string());
}
