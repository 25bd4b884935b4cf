/*
 * Drives the generators over a design on scripted keys, then lexes the sources they left in the
 * current folder. A lexing problem, or a text outside its string, goes to Fault, which aborts.
 */
#include "tests/fuzz/fuzz_generation.h"

#include <filesystem>

#include "codegen/implement_system.h"
#include "common/file_exists.h"
#include "tests/fuzz/fuzz_support.h"

namespace kovra::fuzz {

bool ConstructPrototype(DesignBlock& design) {
  Bool8 implemented = false;
  const RequirementsBlock requirements{};
  RunScreen(
      [](ScriptedBackend& keys) {
        keys.Text("X");  // the compiler options as they stand
        // Running out of keys ends the screen early, with implemented as it then stands.
        for (int k = 0; k < 40; ++k) keys.Text(" ");
      },
      [&] { ImplementSystem(design, requirements, implemented); });
  if (FileExists("PROTYPES.PAS")) LexedSource("PROTYPES.PAS");
  // Sources are lexed even when implemented is false. The file check comes first because
  // LexedSource faults on a missing file.
  for (int m = 1; m <= ModuleCount; ++m) {
    const ModuleRecord& module = design.ModuleTable.Module(m);
    const std::string source = module.FileName.str() + ".PAS";
    if (!module.FileName.Empty() && FileExists(source)) LexedSource(source);
  }
  return implemented;
}

testing::PascalLexing LexedSource(const std::string& name) {
  if (!std::filesystem::exists(name)) Fault(name + " was not generated");
  testing::PascalLexing lexed = testing::LexPascal(FileBytes(name));
  if (!lexed.Problems.empty()) Fault(name + ": " + lexed.Problems.front());
  return lexed;
}

void ExpectInOneString(const testing::PascalLexing& source, std::string_view text, const std::string& where) {
  if (!text.empty() && !testing::InOneString(source, text)) Fault(where + ": a text of the input left its string");
}

}  // namespace kovra::fuzz
