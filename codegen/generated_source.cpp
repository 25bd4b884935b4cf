#include "codegen/generated_source.h"

#include "common/checked_file.h"
#include "common/file_exists.h"
#include "common/report_file.h"
#include "common/whole_file_writer.h"

namespace kovra {
namespace {

std::string BackupFileName(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  return fileName.substr(0, dot) + ".BAK";
}

// Every byte of the source file a generator is about to replace.
std::string EarlierSource(const std::string& fileName) {
  const CheckedFile file(fileName, CheckedFile::Mode::ReadOnly);
  std::string bytes(file.Size(), '\0');
  if (!bytes.empty()) file.ReadAt(0, bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

std::string SourceFileName(std::string_view unitName) { return std::string(unitName) + ".PAS"; }

std::string ReplaceGeneratedSource(const std::string& fileName, std::string_view text) {
  std::string kept;
  if (FileExists(fileName)) {
    const std::string earlier = EarlierSource(fileName);
    // A source that already holds the text stays as it is: nothing is
    // flushed to the disk again, and the compiler sees the unit unchanged.
    if (earlier == text) return kept;
    // The earlier source is copied, not renamed, so that it stays under
    // its own name too until the new one is complete.
    kept = BackupFileName(fileName);
    WholeFileWriter backup(kept);
    backup.Write(earlier);
    backup.Close();
  }
  ReportFile source(fileName);
  source.Write(text);
  source.Close();
  return kept;
}

}  // namespace kovra
