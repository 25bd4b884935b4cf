/*
 * Loads a whole token file into a string and interprets the simplest contents, an algorithm number
 * in text form. It also supplies the starting value for a report design.
 */
#include "codegen/token_reading.h"

#include "common/checked_file.h"

namespace kovra {

std::string ReadWholeFile(const std::string& name) {
  const CheckedFile file(name, CheckedFile::Mode::ReadOnly);
  std::string bytes(file.Size(), '\0');
  // An empty file gives an empty string without a read.
  if (!bytes.empty()) file.ReadAt(0, bytes.data(), bytes.size());
  return bytes;
}

std::optional<int> AlgorithmNumberOf(std::string_view bytes) {
  const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
  // Five digits at most keep the sum within 99999, so the int cannot overflow. "00012" gives 12,
  // while "000012" is refused for its length.
  if (line.empty() || line.size() > 5) return std::nullopt;
  int number = 0;
  for (const char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1 || number > 32767) return std::nullopt;
  return number;
}

ReportToken NewReportToken() {
  ReportToken token{};
  token.ReportName = "REPORT NAME";
  token.CompanyName = "COMPANY NAME";
  return token;
}

}  // namespace kovra
