/*
 * Gathers text in memory and hands it to the file writer once at least 4096 bytes are waiting.
 */
#include "common/report_file.h"

namespace kovra {
namespace {

constexpr std::size_t BlockSize = 4096;

}  // namespace

ReportFile::ReportFile(std::string_view name) : file_(name) {}

ReportFile::~ReportFile() {
  if (file_.IsOpen()) Close();
}

void ReportFile::Write(std::string_view text) {
  pending_ += text;
  if (pending_.size() >= BlockSize) Flush();
}

void ReportFile::WriteLine(std::string_view text) {
  pending_ += text;
  pending_ += "\r\n";
  if (pending_.size() >= BlockSize) Flush();
}

void ReportFile::Close() {
  // What is left below BlockSize is still only in memory, so it goes out before the file closes.
  Flush();
  file_.Close();
}

void ReportFile::Flush() {
  if (pending_.empty()) return;
  file_.Write(pending_);
  pending_.clear();
}

}  // namespace kovra
