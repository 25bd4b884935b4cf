#include "codegen/numbered_backup.h"

#include <sys/stat.h>

#include <cerrno>

#include "common/file_calls.h"
#include "common/io_error.h"
#include "common/whole_file_writer.h"

namespace kovra {
namespace {

// Whether anything stands under the name, whatever it is and whether or
// not it can be read: a backup never takes a name in use.
bool NameTaken(const std::string& name) {
  struct stat status {};
  return ::lstat(name.c_str(), &status) == 0 || errno != ENOENT;
}

void Rename(const std::string& from, const std::string& to) {
  if (file_calls::Rename(from, to) != 0) RuntimeIoErrorFromErrno(errno, FileAction::Write, from);
}

// A free number for the backup now called NAME.BAK: the first free one, or,
// with all taken, the last after the oldest has gone and the rest moved down.
int FreeNumber(const std::string& fileName) {
  for (int number = 1; number <= NumberedBackups; ++number) {
    if (!NameTaken(BackupName(fileName, number))) return number;
  }
  const std::string oldest = BackupName(fileName, 1);
  if (file_calls::Remove(oldest) != 0) RuntimeIoErrorFromErrno(errno, FileAction::Write, oldest);
  for (int number = 2; number <= NumberedBackups; ++number) {
    Rename(BackupName(fileName, number), BackupName(fileName, number - 1));
  }
  return NumberedBackups;
}

}  // namespace

std::string BackupName(const std::string& fileName, int number) {
  const std::string stem = fileName.substr(0, fileName.rfind('.'));
  return stem + (number == 0 ? ".BAK" : ".BK" + std::to_string(number));
}

std::string KeepEarlierSource(const std::string& fileName, std::string_view bytes) {
  const std::string newest = BackupName(fileName, 0);
  if (NameTaken(newest)) Rename(newest, BackupName(fileName, FreeNumber(fileName)));
  WholeFileWriter backup(newest);
  backup.Write(bytes);
  backup.Close();
  return newest;
}

}  // namespace kovra
