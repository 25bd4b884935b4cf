#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kovra {

// A private folder inside the system's folder in which Free Pascal works.
// For each of the system's sources (the .PAS files of the folder with a
// plain name) it holds a file of the same name that sets the switches and
// includes the source: the compiler finds the switches in front of every
// unit, and no source is changed. Free Pascal's object files and compiled
// units go there too. The folder is removed with the object, whatever the
// build's outcome; nothing else is touched.
class BuildFolder {
 public:
  // Makes the folder in the current one; nothing, and why, when it cannot.
  static std::optional<BuildFolder> Make(const std::string& directives, std::string& problem);

  BuildFolder(BuildFolder&& other) noexcept;
  BuildFolder& operator=(BuildFolder&&) = delete;
  BuildFolder(const BuildFolder&) = delete;
  BuildFolder& operator=(const BuildFolder&) = delete;
  ~BuildFolder();

  // Relative to the system's folder.
  const std::string& Path() const { return path_; }
  // The sources the folder stands in for, by file name.
  const std::vector<std::string>& Sources() const { return sources_; }

 private:
  explicit BuildFolder(std::string path) : path_(std::move(path)) {}

  std::string path_;
  std::vector<std::string> sources_;
};

// The system's sources in the current folder: regular files named with a
// plain name and the extension .PAS (in either case), sorted.
std::vector<std::string> SystemSources();

}  // namespace kovra
