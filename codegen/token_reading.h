#pragma once
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designers/form_token.h"
#include "designers/menu_design.h"
#include "designers/report_token.h"

namespace kovra {

// The token files as the generators read them: the whole file at once
// (they are small), then its records. Reading follows the run-time error
// convention; what the bytes mean is checked before any source is written.

// Every byte of a file of the current folder, which must exist; it is
// opened for reading only.
std::string ReadWholeFile(const std::string& name);

// The whole records at the front of bytes, at most limit of them.
template <typename Record>
std::vector<Record> RecordsOf(std::string_view bytes, std::size_t limit) {
  std::vector<Record> records(std::min(bytes.size() / sizeof(Record), limit));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
  return records;
}

// The first record, when there is a whole one.
template <typename Record>
std::optional<Record> FirstRecordOf(std::string_view bytes) {
  const std::vector<Record> records = RecordsOf<Record>(bytes, 1);
  if (records.empty()) return std::nullopt;
  return records.front();
}

// The number on the first line of an algorithm token file, when that line
// holds a decimal number from 1 to 32767 and nothing else.
std::optional<int> AlgorithmNumberOf(std::string_view bytes);

// The value of a new report design: default names and no column in use.
ReportToken NewReportToken();

}  // namespace kovra
