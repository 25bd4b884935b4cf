// A form token file as the generators, the input/output image and the
// form excelerator read it: the corpus design's screen form replaced by
// the input, Construct Prototype run over it (every text of the form must
// stand whole inside a string of the unit), the input module's image made
// from it, then the form painted: moved about, redrawn, items moved and
// removed, saved.
#include <cstddef>
#include <cstdint>

#include "common/dos_keys.h"
#include "designers/form_excelerator.h"
#include "designers/io_module_image.h"
#include "designers/token_file.h"
#include "tests/codegen/corpus.h"
#include "tests/fuzz/fuzz_generation.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  testing::DesignFixture f;
  testing::BuildCorpus(f);
  const std::string input = fuzz::InputFiles(data, size, 1)[0];
  fuzz::PutFile("CUSTFORM.TKN", input);
  if (fuzz::ConstructPrototype(f.Design())) {
    const testing::PascalLexing unit = fuzz::LexedSource("CUSTFORM.PAS");
    for (const FormToken& token : ReadTokenRecords<FormToken>("CUSTFORM.TKN", MaxFormTokens)) {
      if (token.DataField == 0 && token.Kind == FormText)
        fuzz::ExpectInOneString(unit, token.Text.View(), "CUSTFORM.PAS");
    }
  }
  fuzz::PutFile("CUSTFORM.TKN", input);
  fuzz::RunScreen([](ScriptedBackend&) {}, [&] { MakeIOModuleImage(f.Table(), 3, f.Design()); });
  fuzz::RunScreen(
      [](ScriptedBackend& keys) {
        for (const std::uint8_t step : {ScanCode::Right, ScanCode::Down, ScanCode::End, ScanCode::PgDn}) {
          keys.Extended(step);
        }
        keys.Extended(ScanCode::AltLetter('R')).Extended(ScanCode::AltLetter('F')).Text(" ");
        keys.Extended(ScanCode::F8).Extended(ScanCode::Left).Extended(ScanCode::Up).Enter();  // move what is there
        keys.Extended(ScanCode::F7).Extended(ScanCode::F4).Extended(ScanCode::F6);
        keys.Extended(ScanCode::AltLetter('Y')).Extended(ScanCode::AltLetter('O'));
        keys.Extended(ScanCode::F10);
      },
      [&] { FormExcelerator(f.Table().Module(5), f.Design(), 1); });
  return 0;
}
