#pragma once
#include <span>
#include <string>
#include <string_view>

#include "common/byte_image.h"
#include "common/file_replacement.h"

namespace kovra {

// The one way a file of the current directory is written anew (the
// configuration, reports, token files, generated sources): the bytes are
// written front to back, and the file takes the place of the old one only
// once every byte is on the disk (file_replacement.h), so a failure leaves
// the old file as it was. Failures follow the run-time error convention
// (io_error.h) and name the file. Closing (or destroying) the writer puts
// the new file in place.
class WholeFileWriter {
 public:
  explicit WholeFileWriter(std::string_view name);
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  bool IsOpen() const { return open_; }
  void Write(std::string_view bytes);
  void Close();

 private:
  [[noreturn]] void Report() const;

  FileReplacement replacement_;
  bool open_ = true;
};

// A file of binary records written anew: exactly the bytes of the records,
// one after the other (the configuration, a token file).
template <typename Record>
void WriteWholeFile(std::string_view name, std::span<const Record> records) {
  static_assert(IsByteImage<Record>, "a record is written as its bytes");
  WholeFileWriter file(name);
  file.Write(std::string_view(reinterpret_cast<const char*>(records.data()), records.size_bytes()));
  file.Close();
}

// A file of one binary record written anew.
template <typename Record>
void WriteWholeFile(std::string_view name, const Record& record) {
  WriteWholeFile(name, std::span<const Record>(&record, 1));
}

}  // namespace kovra
