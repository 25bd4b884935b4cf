/*
 * Takes the main module's name out of the first line of the batch file's contents. The line must
 * begin with the command text that MakeproLine gives, and what follows must pass IsPlainFileName.
 * Success comes back as a name with an empty message, failure as an empty name with a message for
 * the user.
 */
#include "makepro/batch_file.h"

#include <cctype>

#include "codegen/build_contract.h"
#include "makepro/printable.h"

namespace kovra {
namespace {

constexpr std::size_t kLongestName = 64;

// What the batch file's line holds before the main module's name.
std::string CommandBeforeName() { return MakeproLine(""); }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  // A leading '-' is refused although '-' may follow later; dots and path separators fail below,
  // so "MAIN.PAS" is no plain name.
  if (name.empty() || name.size() > kLongestName || name.front() == '-') return false;
  for (char ch : name) {
    // The ctype functions need a value in the unsigned char range; a negative char would be
    // undefined behaviour.
    const auto byte = static_cast<unsigned char>(ch);
    if (!std::isalnum(byte) && ch != '_' && ch != '-') return false;
  }
  return true;
}

MainModule MainModuleOfBatchFile(std::string_view contents) {
  const std::string command = CommandBeforeName();
  std::string_view line = contents.substr(0, contents.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  // Letter case is ignored. A line that equals the command fails here too, because no name follows
  // it.
  if (line.size() <= command.size() || !SameLetters(line.substr(0, command.size()), command)) {
    return {"", "MAKEPRO.BAT does not hold the line Construct Prototype writes (\"" + command +
                    "\" and the main module's name)."};
  }
  const std::string_view name = line.substr(command.size());
  if (!IsPlainFileName(name)) {
    return {"", "MAKEPRO.BAT names the main module \"" + Printable(name) +
                    "\", which is not a plain file name (letters, digits, \"_\" and \"-\")."};
  }
  return {std::string(name), ""};
}

}  // namespace kovra
