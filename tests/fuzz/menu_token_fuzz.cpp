// A menu token file as the generators and the menu builder read it: the
// main menu of the corpus design replaced by the input, Construct
// Prototype run over it, then the menu builder opened on it, a choice and
// the title edited and the menu tried out.
#include <cstddef>
#include <cstdint>

#include "common/dos_keys.h"
#include "design/menu_builder.h"
#include "tests/codegen/corpus.h"
#include "tests/fuzz/fuzz_generation.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  testing::DesignFixture f;
  testing::BuildCorpus(f);
  const std::string input = fuzz::InputFiles(data, size, 1)[0];
  fuzz::PutFile("MAIN.TKN", input);
  fuzz::ConstructPrototype(f.Design());
  fuzz::PutFile("MAIN.TKN", input);
  fuzz::RunScreen(
      [](ScriptedBackend& keys) {
        keys.Extended(ScanCode::Down).Text("E");  // the second choice: every field kept
        for (int k = 0; k < 6; ++k) keys.Enter();
        keys.Text("M").Extended(ScanCode::End).Text("!").Enter().Enter();  // the title
        keys.Text("C").Extended(ScanCode::Right).Enter();                  // the colours
        keys.Text("X").Text("Y");                                          // leave, and try it out
        keys.Extended(ScanCode::Down).Extended(ScanCode::Down).Escape().Escape();
      },
      [&] { BuildMenuModule(f.Table().Module(1)); });
  return 0;
}
