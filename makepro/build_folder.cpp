/*
 * Builds a temporary folder of wrapper files, one for each Pascal source in the current folder.
 * BuildFolder owns the folder on disk: Make creates and fills it, moving hands it on, and the
 * destructor deletes it.
 */
#include "makepro/build_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "makepro/batch_file.h"

namespace kovra {
namespace {

namespace fs = std::filesystem;

bool IsPascalExtension(const std::string& extension) {
  return extension == ".PAS" || extension == ".pas" || extension == ".Pas";
}

// The file that stands in for a source: the switches, then the source
// itself, found beside the build folder.
std::string WrapperText(const std::string& directives, const std::string& source) {
  return directives + "\n{$INCLUDE ../" + source + "}\n";
}

}  // namespace

std::vector<std::string> SystemSources() {
  std::vector<std::string> sources;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(".", error)) {
    const fs::path name = entry.path().filename();
    // The plain-name test also keeps "}" and blanks out of the $INCLUDE directive written later.
    if (!IsPascalExtension(name.extension().string()) || !IsPlainFileName(name.stem().string())) continue;
    std::error_code notRegular;
    if (entry.is_regular_file(notRegular)) sources.push_back(name.string());
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

std::optional<BuildFolder> BuildFolder::Make(const std::string& directives, std::string& problem) {
  std::string pattern = ".makepro-XXXXXX";
  // mkdtemp replaces the six X characters in place, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    problem = "cannot make a build folder here: " + std::string(std::strerror(errno));
    return std::nullopt;
  }
  // From here on the object owns the folder, so a failed write below removes it on return.
  BuildFolder folder(pattern);
  for (const std::string& source : SystemSources()) {
    std::ofstream wrapper(folder.path_ + "/" + source, std::ios::binary);
    wrapper << WrapperText(directives, source);
    // Closing flushes the buffer, so a full disk shows up in the test that follows.
    wrapper.close();
    if (!wrapper) {
      problem = "cannot write in the build folder " + folder.path_ + " (is the disk full?)";
      return std::nullopt;
    }
    folder.sources_.push_back(source);
  }
  return folder;
}

BuildFolder::BuildFolder(BuildFolder&& other) noexcept
    : path_(std::move(other.path_)), sources_(std::move(other.sources_)) {
  // An empty path tells the moved-from object's destructor to delete nothing.
  other.path_.clear();
}

BuildFolder::~BuildFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace kovra
