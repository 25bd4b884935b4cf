// The algorithm file as the toolbox and the algorithm pick of a module
// read it: viewed, its pages turned and one line edited, one deleted, then
// listed for the pick and one marked.
#include <cstddef>
#include <cstdint>

#include "common/dos_keys.h"
#include "designers/algorithm_pick.h"
#include "reference/algorithm_record.h"
#include "reference/algorithm_toolbox.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  fuzz::PutFile(AlgorithmFileName, fuzz::InputFiles(data, size, 1)[0]);
  fuzz::RunScreen(
      [](ScriptedBackend& keys) {
        keys.Text("2 R J").Text("2").Enter();  // view: next, rewind, jump to 2
        keys.Text("E");                        // its pages: down, edit a line, next page
        keys.Extended(ScanCode::Down).Text("E").Extended(ScanCode::End).Text("!").Enter();
        keys.Extended(ScanCode::PgDn).Extended(ScanCode::PgDn).Text("X");
        keys.Text("X");
        keys.Text("3").Text("1").Enter().Text("Y");  // delete algorithm 1
        keys.Text("Q");
      },
      [] { AlgorithmToolboxMenu(); });
  ModuleRecord module{};
  module.FileName = "ALGO";
  fuzz::RunScreen([](ScriptedBackend& keys) { keys.Text("  M"); }, [&] { PickAlgorithm(module); });
  return 0;
}
