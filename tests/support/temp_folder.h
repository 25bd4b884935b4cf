/*
 * Moves the whole process into a fresh folder for a test and back afterwards, and reads and writes
 * files byte for byte by names that resolve there.
 */
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kovra::testing {

// A fresh empty folder that is the current folder while the object lives,
// since the workbench keeps every file in the current folder.
class TempFolder {
 public:
  TempFolder() : previous_(std::filesystem::current_path()) {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, the counter the objects
    // within one program.
    path_ = std::filesystem::temp_directory_path() /
            ("kovra-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~TempFolder() {
    // The error_code overloads keep the destructor from throwing.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadFileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFileBytes(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kovra::testing
