#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {

// The names in the current folder, sorted, so that a test sees every file
// a program left behind.
inline std::vector<std::string> FolderContents() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline ProgramOptions LimitFileSize(long bytes) {
  ProgramOptions options;
  options.FileSizeLimit = bytes;
  return options;
}

// The lines of a text with CR LF line ends.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// A command-line program run on a bad input or a bad situation, in a fresh
// folder that Prepare fills.
struct ToolFailureCase {
  std::string Name;
  std::function<void()> Prepare;
  std::vector<std::string> Args;
  ProgramOptions Options;
  int ExitCode;
  std::string Out;
  std::string ErrStart;
  // What the folder holds afterwards.
  std::vector<std::string> Contents;
  // A file whose bytes must be as they were, when it is there.
  std::string KeptFile;
  std::string KeptBytes;
};

inline void PrintTo(const ToolFailureCase& failure, std::ostream* out) { *out << failure.Name; }

inline void ExpectToolFailure(const std::string& program, const ToolFailureCase& failure) {
  TempFolder folder;
  failure.Prepare();

  const ProgramRun run = RunProgram(program, failure.Args, failure.Options);

  EXPECT_EQ(run.ExitCode, failure.ExitCode);
  EXPECT_EQ(run.Out, failure.Out);
  EXPECT_EQ(run.Err.substr(0, failure.ErrStart.size()), failure.ErrStart) << run.Err;
  EXPECT_EQ(FolderContents(), failure.Contents);
  if (!failure.KeptFile.empty() && std::filesystem::is_regular_file(failure.KeptFile)) {
    EXPECT_EQ(ReadFileBytes(failure.KeptFile), failure.KeptBytes);
  }
}

}  // namespace kovra::testing
