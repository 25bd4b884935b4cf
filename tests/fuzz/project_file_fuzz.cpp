// The project file as the project management menu reads it: listed,
// killed (and spared), loaded, with the status line under the menu.
#include <cstddef>
#include <cstdint>

#include "project/project_file.h"
#include "project/project_management.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  fuzz::PutFile(std::string(ProjectFileName), fuzz::InputFiles(data, size, 1)[0]);
  fuzz::RunScreen(
      [](ScriptedBackend& keys) {
        keys.Text("5");  // list, every page
        for (int k = 0; k < 12; ++k) keys.Text(" ");
        keys.Text("4").Text("2").Enter().Text("N ");   // kill project 2: spared
        keys.Text("4").Text("1").Enter().Text("Y ");   // kill project 1
        keys.Text("1").Text("-1").Enter().Text(" ");   // load it again
        keys.Text("3 ");                                // and save it
        keys.Text("Q").Enter();
      },
      [] { ProjectManagementMenu({}); });
  return 0;
}
