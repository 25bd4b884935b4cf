#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/checked_file.h"
#include "common/file_exists.h"
#include "common/whole_file_writer.h"

namespace kovra {

// The one way token files of fixed-size records are read and written, by
// the designers that make them and the generators that turn them into
// source.

// What a token file of fixed-size records holds: the whole records at its
// front, at most as many as the format allows, and the file's size, from
// which a generator tells a file that ends in a partial record (and
// refuses it) from one of whole records.
template <typename Record>
struct TokenFileRecords {
  std::vector<Record> Records;
  std::uint64_t Size = 0;  // bytes in the file; 0 for no file
  // Every byte of the file was read: whole records, no more than the
  // format holds. A designer keeps a file that is not (damaged_token_file.h).
  bool Whole = true;

  bool EndsInAPartialRecord() const { return Size % sizeof(Record) != 0; }
};

// Reads the whole records at the front of the file, at most `limit` of
// them: records past the format's maximum and a partial record at the end
// are not read. No name or no file gives no records. What the bytes of a
// record mean is for the caller to check.
template <typename Record>
TokenFileRecords<Record> ReadTokenFile(std::string_view name, std::size_t limit) {
  static_assert(IsByteImage<Record>, "a record is read as its bytes");
  TokenFileRecords<Record> contents;
  if (name.empty() || !FileExists(name)) return contents;
  const CheckedFile file(name, CheckedFile::Mode::ReadOnly);
  contents.Size = file.Size();
  contents.Whole = contents.Size % sizeof(Record) == 0 && contents.Size / sizeof(Record) <= limit;
  contents.Records.resize(static_cast<std::size_t>(std::min<std::uint64_t>(contents.Size / sizeof(Record), limit)));
  if (!contents.Records.empty()) {
    file.ReadAt(0, contents.Records.data(), contents.Records.size() * sizeof(Record));
  }
  return contents;
}

template <typename Record>
std::vector<Record> ReadTokenRecords(std::string_view name, std::size_t limit) {
  return ReadTokenFile<Record>(name, limit).Records;
}

// The first record of a token file of one record, read over `record`;
// false, with `record` untouched, when there is no whole record to read.
// `whole`, when given, says whether the file was just that one record (or
// no file, or an empty one).
template <typename Record>
bool ReadTokenRecord(std::string_view name, Record& record, bool* whole = nullptr) {
  const TokenFileRecords<Record> contents = ReadTokenFile<Record>(name, 1);
  if (whole != nullptr) *whole = contents.Whole;
  if (contents.Records.empty()) return false;
  record = contents.Records.front();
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
