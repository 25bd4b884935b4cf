#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/checked_file.h"

namespace kovra {

// A plain-text report of the current directory: created anew (an existing
// file is replaced), written front to back in one pass, every line ended
// with CR LF. Text is buffered and written in blocks; failures follow the
// run-time error convention. Closing (or destroying) the report writes what
// is left.
class ReportFile {
 public:
  explicit ReportFile(std::string_view name);
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Text without a line end, so that a line can be built in parts.
  void Write(std::string_view text);
  // Text, then CR LF.
  void WriteLine(std::string_view text = {});
  void Close();

 private:
  void Flush();

  CheckedFile file_;
  std::string pending_;
  std::uint64_t written_ = 0;
};

}  // namespace kovra
