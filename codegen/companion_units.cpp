#include "codegen/companion_units.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "codegen/generated_source.h"
#include "common/console.h"

namespace kovra {
namespace {

// An installed file, read only (the installation is not the user's to
// write); nothing when it cannot be read.
std::optional<std::string> ReadInstalledFile(const std::string& path) {
  // Binary mode keeps the bytes, line ends included, exactly as installed.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

HandChangedSources CopyCompanionUnits() {
  HandChangedSources handChanged;
  const std::string folder = CompanionUnitFolder();
  for (const char* name : CompanionUnitSources) {
    const std::optional<std::string> unit = ReadInstalledFile(folder + name);
    if (!unit) {
      Crt().WriteLn(std::string(name) + " was not found in " + folder + ": copy it here to compile.");
      continue;
    }
    const SourceOutcome outcome = ReplaceGeneratedSource(name, *unit);
    handChanged.Count(outcome);
    for (const std::string& note : outcome.Notes(name)) Crt().WriteLn(note + ".");
  }
  return handChanged;
}

}  // namespace kovra
