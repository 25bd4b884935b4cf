// An algorithm token file, and the algorithm file it points into, as the
// algorithm generator reads them: the corpus design's algorithm module
// given the input's number (and, when the input holds a second file, that
// algorithm file), Construct Prototype run over it. Every line of the
// chosen algorithm must become one closed comment of the unit.
#include <cstddef>
#include <cstdint>

#include "designers/algorithm_token_file.h"
#include "reference/algorithm_record.h"
#include "tests/codegen/corpus.h"
#include "tests/fuzz/fuzz_generation.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  fuzz::StartInEmptyFolder();
  testing::DesignFixture f;
  testing::BuildCorpus(f);
  const std::vector<std::string> files = fuzz::InputFiles(data, size, 2);
  fuzz::PutFile("ALGO1.TKN", files[0]);
  if (!files[1].empty()) fuzz::PutFile(AlgorithmFileName, files[1]);
  const std::optional<long> chosen = ReadAlgorithmChoice("ALGO1.TKN");
  const std::string algorithms = fuzz::FileBytes(AlgorithmFileName);
  if (fuzz::ConstructPrototype(f.Design()) && chosen) {
    AlgorithmRecord algorithm{};
    std::memcpy(&algorithm, algorithms.data() + (*chosen - 1) * sizeof algorithm, sizeof algorithm);
    std::size_t lines = 0;
    for (const PString<30>& line : algorithm.Lines) lines += line.Empty() ? 0 : 1;
    if (fuzz::LexedSource("ALGO1.PAS").Comments.size() != lines + 1) {  // and the one after END.
      fuzz::Fault("ALGO1.PAS: not one comment for each line of the algorithm");
    }
  }
  return 0;
}
