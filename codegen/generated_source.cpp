#include "codegen/generated_source.h"

#include <cerrno>
#include <cstdio>

#include "common/checked_file.h"
#include "common/console.h"
#include "common/file_exists.h"
#include "common/io_error.h"
#include "common/report_file.h"

namespace kovra {
namespace {

std::string BackupFileName(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  return fileName.substr(0, dot) + ".BAK";
}

bool HoldsExactly(const std::string& fileName, std::string_view text) {
  const CheckedFile file(fileName, CheckedFile::Mode::OpenExisting);
  if (file.Size() != text.size()) return false;
  std::string content(text.size(), '\0');
  if (!content.empty()) file.ReadAt(0, content.data(), content.size());
  return content == text;
}

}  // namespace

std::string SourceFileName(std::string_view unitName) { return std::string(unitName) + ".PAS"; }

std::string ReplaceGeneratedSource(const std::string& fileName, std::string_view text) {
  std::string kept;
  if (FileExists(fileName) && !HoldsExactly(fileName, text)) {
    kept = BackupFileName(fileName);
    if (std::rename(fileName.c_str(), kept.c_str()) != 0) {
      RuntimeIoErrorFromErrno(errno, FileAction::Create, kept);
    }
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
