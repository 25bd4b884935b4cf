// A generated source written again over one the analyst changed, as
// Construct Prototype writes every source: the merge base it kept, the
// source as it was left and the newly generated text, any bytes at all.
// Whatever they hold, the hand-written bytes are never lost: the source
// keeps them or its .BAK does, unless the source was still its base.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "codegen/generated_bases.h"
#include "codegen/generated_source.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovra;
  const std::vector<std::string> files = fuzz::InputFiles(data, size, 3);
  const std::string& base = files[0];
  const std::string& source = files[1];
  const std::string& generated = files[2];
  fuzz::StartInEmptyFolder();
  std::filesystem::create_directories(GeneratedBaseFolder);
  fuzz::PutFile(GeneratedBasePath("CALC.PAS"), base);
  fuzz::PutFile("CALC.PAS", source);

  const SourceOutcome outcome = ReplaceGeneratedSource("CALC.PAS", generated);
  if (fuzz::FileBytes(GeneratedBasePath("CALC.PAS")) != generated) fuzz::Fault("the base is not the new text");
  const bool keptInPlace = fuzz::FileBytes("CALC.PAS") == source;
  const bool keptAsBackup = !outcome.Kept.empty() && fuzz::FileBytes(outcome.Kept) == source;
  if (source != base && !keptInPlace && !keptAsBackup) fuzz::Fault("the hand-written source is lost");
  if ((outcome.What == SourceOutcome::Kind::Conflicts) != (outcome.Conflicts > 0)) {
    fuzz::Fault("conflicts counted for an outcome without them, or none for one with them");
  }
  return 0;
}
