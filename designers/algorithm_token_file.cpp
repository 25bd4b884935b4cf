/*
 * Stores an algorithm choice as one line of decimal text and reads it back strictly. Whatever is
 * not a plain number in range gives no value, so the caller needs no checks of its own on the
 * text.
 */
#include "designers/algorithm_token_file.h"

#include <algorithm>
#include <string>

#include "common/checked_file.h"
#include "common/file_exists.h"
#include "common/report_file.h"

namespace kovra {
namespace {

// More than the longest line that can hold a number: the rest of a larger
// file is never read.
constexpr std::uint64_t LongestLineRead = 16;
constexpr long HighestRecordNumber = 32767;

}  // namespace

void WriteAlgorithmChoice(std::string_view name, long number) {
  if (name.empty()) return;
  ReportFile file(name);
  file.WriteLine(std::to_string(number));
  file.Close();
}

std::optional<long> ReadAlgorithmChoice(std::string_view name) {
  if (name.empty() || !FileExists(name)) return std::nullopt;
  const CheckedFile file(name, CheckedFile::Mode::ReadOnly);
  std::string bytes(static_cast<std::size_t>(std::min(file.Size(), LongestLineRead)), '\0');
  if (!bytes.empty()) file.ReadAt(0, bytes.data(), bytes.size());
  const std::string_view line = std::string_view(bytes).substr(0, bytes.find_first_of("\r\n"));
  // Five digits are enough for 32767 and keep the sum below far from overflow. "00042" is read as
  // 42, while "32768" gets through here and fails the range test.
  if (line.empty() || line.size() > 5) return std::nullopt;
  long number = 0;
  for (const char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > HighestRecordNumber) return std::nullopt;
  return number;
}

}  // namespace kovra
