#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace kovra::testing {

// HOME pointed at a folder of the test's own for as long as it lives.
class TempHomeFolder {
 public:
  TempHomeFolder() {
    const char* before = std::getenv("HOME");
    if (before) saved_ = before;
    std::filesystem::create_directories(path_);
    setenv("HOME", path_.c_str(), 1);
  }
  ~TempHomeFolder() {
    if (saved_) {
      setenv("HOME", saved_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempHomeFolder(const TempHomeFolder&) = delete;
  TempHomeFolder& operator=(const TempHomeFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("kovra-home-" + std::to_string(getpid()));
  std::optional<std::string> saved_;
};

}  // namespace kovra::testing
