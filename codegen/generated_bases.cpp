/*
 * Keeps and reads back the last generated text of each source in a folder of its own. Reading and
 * keeping both build the path with GeneratedBasePath and test for the file first, so a missing
 * base is an ordinary result and not an error.
 */
#include "codegen/generated_bases.h"

#include <sys/stat.h>

#include <cerrno>

#include "common/checked_file.h"
#include "common/file_calls.h"
#include "common/io_error.h"
#include "common/whole_file_writer.h"

namespace kovra {
namespace {

bool Exists(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) return true;
  // Only ENOENT counts as absent, which also covers a missing folder. Any other failure is
  // reported, so that a base that cannot be reached is not taken for one never kept.
  if (errno != ENOENT) RuntimeIoErrorFromErrno(errno, FileAction::Open, path);
  return false;
}

// Makes the folder and the one above it, where they are missing.
void MakeBaseFolder() {
  const std::string folder = GeneratedBaseFolder;
  // The upper folder comes first, because the inner one cannot be made without it.
  for (const std::string& path : {folder.substr(0, folder.find('/')), folder}) {
    if (file_calls::MakeFolder(path, 0777) != 0 && errno != EEXIST) {
      RuntimeIoErrorFromErrno(errno, FileAction::Create, path);
    }
  }
}

}  // namespace

std::string GeneratedBasePath(const std::string& fileName) { return std::string(GeneratedBaseFolder) + "/" + fileName; }

std::optional<std::string> ReadGeneratedBase(const std::string& fileName) {
  const std::string path = GeneratedBasePath(fileName);
  if (!Exists(path)) return std::nullopt;
  return ReadFileWhole(path);
}

void KeepGeneratedBase(const std::string& fileName, std::string_view text) {
  const std::string path = GeneratedBasePath(fileName);
  if (Exists(path)) {
    if (ReadFileWhole(path) == text) return;
  } else {
    MakeBaseFolder();
  }
  WholeFileWriter base(path);
  base.Write(text);
  base.Close();
}

std::string ReadFileWhole(const std::string& name) {
  const CheckedFile file(name, CheckedFile::Mode::ReadOnly);
  std::string bytes(file.Size(), '\0');
  if (!bytes.empty()) file.ReadAt(0, bytes.data(), bytes.size());
  return bytes;
}

}  // namespace kovra
