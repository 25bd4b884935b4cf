#include "codegen/generated_source.h"

#include "common/checked_file.h"
#include "common/console.h"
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

void StartModuleLine(int module, std::string_view what, std::string_view unitName, std::string_view dots) {
  Crt().Write("Module #" + Decimal(module) + ": Generating " + std::string(what) + std::string(unitName) +
              std::string(dots));
}

void NoteUnderModuleLine(std::string_view text) {
  Crt().WriteLn();
  Crt().Write(Indent(15) + std::string(text));
}

void FinishSource(const std::string& fileName, const PascalSource& source) {
  const std::string kept = ReplaceGeneratedSource(fileName, source.Text());
  if (!kept.empty()) NoteUnderModuleLine("Previous " + fileName + " kept as " + kept + "......");
  Crt().WriteLn("Done!");
}

}  // namespace kovra
