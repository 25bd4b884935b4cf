// An input/output token file as the generators read it: the corpus
// design's input module given the input's fields, Construct Prototype run
// over it.
#include <cstddef>
#include <cstdint>

#include "tests/codegen/corpus.h"
#include "tests/fuzz/fuzz_generation.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  testing::DesignFixture f;
  testing::BuildCorpus(f);
  fuzz::PutFile("CUSTIN.TKN", fuzz::InputFiles(data, size, 1)[0]);
  fuzz::ConstructPrototype(f.Design());
  return 0;
}
