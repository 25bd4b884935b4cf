#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kovra {

// A new folder under the system's temporary folder ($TMPDIR, else /tmp)
// that only this user can enter, removed with what it holds when the object
// goes, or when a fatal signal ends the program first. For files a child
// program must read while it runs.
class PrivateTempFolder {
 public:
  // The folder's name begins with `prefix`; when it cannot be made,
  // Exists() is false and nothing else happens.
  explicit PrivateTempFolder(std::string_view prefix);
  ~PrivateTempFolder();
  PrivateTempFolder(const PrivateTempFolder&) = delete;
  PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

  bool Exists() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }

  // Writes a new file `name` in the folder; its path, or empty when the
  // file could not be written whole.
  std::string AddFile(std::string_view name, std::string_view contents);

 private:
  std::string path_;
  std::vector<std::string> files_;
};

}  // namespace kovra
