// makepro: builds the system Construct Prototype generated in the current
// folder with Free Pascal, as MAKEPRO.BAT built it with Turbo Pascal.
#include <filesystem>

#include "makepro/make_pro.h"
#include "shell/child_program.h"
#include "tools_common/cast_command.h"

int main(int argc, char**) {
  using namespace kovra;
  if (argc != 1) {
    Complain("makepro takes no arguments: run it in the folder of a generated system.");
    return kExitUsage;
  }
  // Where `cmake --install` puts the companion units: share/ beside bin/.
  const std::filesystem::path companions =
      std::filesystem::path(OwnExecutableFolder() + "../share/kovra/pascal").lexically_normal();
  return MakePro(companions.string() + "/");
}
