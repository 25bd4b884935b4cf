#pragma once
#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "common/file_exists.h"
#include "common/record_file.h"
#include "common/whole_file_writer.h"

namespace kovra {

// The one way token files of fixed-size records are read and written, by
// the designers that make them and the generators that turn them into
// source.
//
// Reading takes the whole records at the front of the file, at most
// `limit` of them: records past the format's maximum and a partial record
// at the end are not read. No name or no file gives no records. What the
// bytes of a record mean is for the caller to check.
template <typename Record>
std::vector<Record> ReadTokenRecords(std::string_view name, std::size_t limit) {
  std::vector<Record> records;
  if (name.empty() || !FileExists(name)) return records;
  const RecordFile<Record> file(name, RecordFile<Record>::Mode::ReadOnly);
  records.resize(std::min(static_cast<std::size_t>(file.Count()), limit));
  for (std::size_t i = 0; i < records.size(); ++i) file.Read(static_cast<long>(i), records[i]);
  return records;
}

// The first record of a token file of one record, read over `record`;
// false, with `record` untouched, when there is no whole record to read.
template <typename Record>
bool ReadTokenRecord(std::string_view name, Record& record) {
  const std::vector<Record> records = ReadTokenRecords<Record>(name, 1);
  if (records.empty()) return false;
  record = records.front();
  return true;
}

// Writes the token file anew with these records; the old file stays whole
// until the new one is complete. A module without a file name has no token
// file: an empty name writes nothing.
template <typename Record>
void WriteTokenRecords(std::string_view name, std::span<const Record> records) {
  if (name.empty()) return;
  WriteWholeFile(name, records);
}

template <typename Record>
void WriteTokenRecord(std::string_view name, const Record& record) {
  WriteTokenRecords(name, std::span<const Record>(&record, 1));
}

}  // namespace kovra
