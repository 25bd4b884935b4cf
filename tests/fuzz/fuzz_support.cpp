/*
 * Cuts a fuzz input into files, writes them into a private folder and plays queued keys to a
 * screen there. File names resolve against the current folder, so StartInEmptyFolder has to come
 * before PutFile.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kovra::fuzz {
namespace fs = std::filesystem;

std::vector<std::string> InputFiles(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> files;
  // With count 2, A, B and C between separators become A and "B, separator, C"; with count 1
  // nothing is cut.
  while (files.size() + 1 < count) {
    const std::size_t at = rest.find(FileSeparator);
    if (at == std::string_view::npos) break;
    files.emplace_back(rest.substr(0, at));
    rest.remove_prefix(at + FileSeparator.size());
  }
  files.emplace_back(rest);
  files.resize(count);
  return files;
}

void StartInEmptyFolder() {
  static fs::path folder;
  if (folder.empty()) {
    std::string pattern = (fs::temp_directory_path() / "kovra-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fault("cannot make a private folder");
    folder = pattern;
    // Removed when the fuzzer ends, however it ends normally.
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    });
  }
  // Set at every call, as the corpus replay goes back to its former folder after each input.
  fs::current_path(folder);
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

void PutFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void RunScreen(const std::function<void(ScriptedBackend&)>& keys, const std::function<void()>& screen) {
  keys(InstallScriptedConsole());
  // Any other exception passes through to the caller.
  try {
    screen();
  } catch (const ScriptExhausted&) {
    // The script is over; the screen would wait for the next key.
  }
}

void Fault(const std::string& what) {
  std::fprintf(stderr, "fuzz target rule broken: %s\n", what.c_str());
  std::fflush(stderr);
  // abort skips the atexit handler, so the folder stays on disk after a fault.
  std::abort();
}

}  // namespace kovra::fuzz
