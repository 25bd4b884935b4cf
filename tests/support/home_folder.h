#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/terminal_rescue.h"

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

// HOME at a folder of the test's own with one rescue step installed, for
// as long as it lives; the tests after it run without the step.
template <void (*Install)(), FatalSignalStep Step>
class RescueHomeFolder : public TempHomeFolder {
 public:
  RescueHomeFolder() { Install(); }
  ~RescueHomeFolder() { RemoveFatalSignalStep(Step); }
};

// What a rescue step says when taken now; empty for nothing.
inline std::string SaidBy(FatalSignalStep step) {
  const char* said = step(0);
  return said ? said : "";
}

}  // namespace kovra::testing
