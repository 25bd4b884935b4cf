#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kovra {

// Which part of replacing a file failed: making room for the new file
// (checking the old one, creating the temporary file, renaming it into
// place), or putting the bytes on the disk.
enum class ReplacementStep { Create, Write };

struct ReplacementFailure {
  ReplacementStep Step;
  int Error;  // errno
};

// A file written anew, front to back, that never leaves a half-written file
// behind. The bytes go to a temporary file in the same folder; Commit
// flushes them to the disk and only then renames the temporary file over
// the old one. Until then the old file is untouched; a step that fails
// removes the temporary file at once (as does dropping an uncommitted
// replacement, and the end of the program), and every step after it does
// nothing.
//
// An existing file that may not be written is refused, as opening it
// would be. A symbolic link stays a link: the file it points to is the
// one replaced. An existing file that is not a regular one (a device, a
// named pipe) cannot be swapped for another and is written in place.
class FileReplacement {
 public:
  explicit FileReplacement(std::string path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  const std::string& Path() const { return path_; }
  const std::optional<ReplacementFailure>& Failure() const { return failure_; }

  // False once any step has failed.
  bool Write(std::string_view bytes);
  // Puts the new file in place of the old one; false when it fails.
  bool Commit();

 private:
  bool Fail(ReplacementStep step, int error);
  void Discard();

  std::string path_;
  std::string target_;     // path_, or the file a symbolic link points to
  std::string temporary_;  // empty when writing in place
  int fd_ = -1;
  bool committed_ = false;
  std::optional<ReplacementFailure> failure_;
};

// Makes path hold exactly bytes, through a FileReplacement.
std::optional<ReplacementFailure> ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace kovra
