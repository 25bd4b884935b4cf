#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/byte_image.h"
#include "common/checked_file.h"

namespace kovra {

// A headerless file of fixed-size records of the current directory. A
// record is its bytes, copied as they stand; the record count is the file
// size divided by the record size, so a short trailing part is not a
// record. Positions are 0-based. Every failure follows the run-time error
// convention: reading outside the records is a disk read error (100);
// writing beyond the record after the last would leave a gap of records
// nobody wrote, and is refused as a disk write error (101).
template <typename Record>
class RecordFile {
  static_assert(IsByteImage<Record>, "a record is copied as its bytes");

 public:
  using Mode = CheckedFile::Mode;
  static constexpr std::uint64_t RecordSize = sizeof(Record);

  RecordFile(std::string_view name, Mode mode) : file_(name, mode) {}

  const std::string& Name() const { return file_.Name(); }

  long Count() const { return static_cast<long>(file_.Size() / RecordSize); }

  void Read(long position, Record& record) const {
    if (position < 0 || position >= Count()) {
      file_.Fail(DosError::DiskRead, FileAction::Read, PositionText(position) + " is past the end of the file");
    }
    file_.ReadAt(Offset(position), &record, sizeof(Record));
  }

  void Write(long position, const Record& record) {
    if (position < 0 || position > Count()) {
      file_.Fail(DosError::DiskWrite, FileAction::Write, PositionText(position) + " is beyond the end of the file");
    }
    file_.WriteAt(Offset(position), &record, sizeof(Record));
  }

  // Writes the record after the last whole record (over a partial one).
  void Append(const Record& record) { Write(Count(), record); }

  void Close() { file_.Close(); }

 private:
  static std::uint64_t Offset(long position) { return static_cast<std::uint64_t>(position) * RecordSize; }
  static std::string PositionText(long position) { return "record " + std::to_string(position); }

  CheckedFile file_;
};

}  // namespace kovra
