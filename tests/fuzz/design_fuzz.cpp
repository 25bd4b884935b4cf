// The design of a project (data dictionaries and module table) as
// Construct Prototype reads it, over the token files of the corpus design:
// the input's bytes stand over the front of the corpus's design block. The
// initial value of every text field must stand whole inside a string of
// the types unit.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/file_exists.h"
#include "tests/codegen/corpus.h"
#include "tests/fuzz/fuzz_generation.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  testing::DesignFixture f;
  testing::BuildCorpus(f);
  const std::string input = fuzz::InputFiles(data, size, 1)[0];
  std::memcpy(&f.Design(), input.data(), std::min(input.size(), sizeof(DesignBlock)));
  fuzz::ConstructPrototype(f.Design());
  if (!FileExists("PROTYPES.PAS")) return 0;
  const testing::PascalLexing types = fuzz::LexedSource("PROTYPES.PAS");
  for (int d = 1; d <= DictionaryCount; ++d) {
    for (int row = 1; row <= FieldsPerDictionary; ++row) {
      const DictionaryField& field = f.Dictionary().Field(d, row);
      if (field.Type == FieldString && !field.Name.Empty()) {
        fuzz::ExpectInOneString(types, field.InitialValue.View(), "PROTYPES.PAS initial value");
      }
    }
  }
  return 0;
}
