/*
 * Runs real programs, the system's sort and small shell scripts, to check which runs give their
 * output and which give nothing. Each test works in its own TempFolder, where the input and the
 * scripts are created under relative names. The last test searches a PATH it builds itself and
 * then puts the old one back, as the environment belongs to the whole process.
 */
#include "common/filter_program.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "common/program_search.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;

// The temporary stream closes at the end of its statement; a script still open for writing could
// not be executed.
void WriteScript(const std::string& name, const std::string& body) {
  std::ofstream(name) << "#!/bin/sh\n" << body;
  chmod(name.c_str(), 0755);
}

TEST(RunFilterProgram, GivesTheOutputOfTheFileRunThroughTheProgram) {
  TempFolder folder;
  std::ofstream("input") << "b\na\n";
  const auto output = RunFilterProgram(FindProgramOnPath("sort"), {}, "input", 10s);
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, "a\nb\n");
}

TEST(RunFilterProgram, CasesThatGiveNothing) {
  TempFolder folder;
  std::ofstream("input") << "x\n";
  // Its output is complete, but exit status 3 makes it count for nothing.
  WriteScript("fails", "cat; echo oops >&2; exit 3\n");
  // With exec, sleep is the started process itself, so ending it leaves no child of a shell
  // behind.
  WriteScript("hangs", "exec sleep 60\n");
  WriteScript("reads-the-terminal", "exec cat /dev/tty\n");
  struct Case {
    const char* program;
    const char* input;
  };
  for (const Case& c : {Case{"./fails", "input"}, Case{"./hangs", "input"}, Case{"./reads-the-terminal", "input"},
                        Case{"./no-such-program", "input"}, Case{"./fails", "no-such-input"}}) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunFilterProgram(c.program, {}, c.input, 500ms).has_value()) << c.program << " " << c.input;
    // A hanging program is ended at the time limit, not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s) << c.program;
  }
}

TEST(FindProgramOnPath, TakesTheFirstExecutableFileOfThePathFolders) {
  TempFolder folder;
  std::filesystem::create_directories("a");
  std::filesystem::create_directories("b");
  std::filesystem::create_directories("c/tool");  // a folder of the name is no program
  std::ofstream("a/tool") << "not executable";
  WriteScript("b/tool", "");
  const char* saved = std::getenv("PATH");
  // Copied, as setenv may invalidate the pointer getenv gave.
  const std::string path = saved != nullptr ? saved : "";
  const std::string here = folder.Path().string();
  setenv("PATH", (here + "/c:" + here + "/a:" + here + "/b").c_str(), 1);
  EXPECT_EQ(FindProgramOnPath("tool"), here + "/b/tool");
  EXPECT_EQ(FindProgramOnPath("absent"), "");
  setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace kovra
