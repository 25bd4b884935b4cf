#pragma once
#include <string>
#include <string_view>

#include "common/whole_file_writer.h"

namespace kovra {

// A plain text file of the current directory (a report, a generated
// source): created anew, written front to back in one pass, every line
// ended with CR LF. It goes through the whole-file writer, so an existing
// file is replaced only once the new one is complete, and failures follow
// the run-time error convention. Text is buffered and written in blocks;
// closing (or destroying) the file writes what is left and puts it in
// place.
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

  WholeFileWriter file_;
  std::string pending_;
};

}  // namespace kovra
