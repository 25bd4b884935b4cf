// KOVRASYS.CFG as start-up and the set-up screen read it: shown, edited,
// saved and shown again.
#include <cstddef>
#include <cstdint>

#include "common/dos_keys.h"
#include "shell/config.h"
#include "shell/config_screens.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  fuzz::PutFile(ConfigFileName, fuzz::InputFiles(data, size, 1)[0]);
  fuzz::RunScreen(
      [](ScriptedBackend& keys) {
        keys.Text(" ");                                    // the start-up screen
        keys.Extended(ScanCode::End).Text("!").Enter();    // owner: one more character
        keys.Enter();                                      // company kept
        keys.Text("x").Enter().Enter().Text("y").Enter();  // two switches flipped
        keys.Text(" ");                                    // shown again
      },
      [] {
        ShowConfigurationLoaded();
        SystemSetup();
      });
  return 0;
}
