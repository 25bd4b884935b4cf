// Alt with a letter in a stock xterm (its default sends Alt-C as the
// eight-bit character "ã"), typed through the X server with xdotool and
// read by the terminal backend of the workbench: the backend asks xterm to
// send Alt as Esc and the key while it runs, and an accented letter typed
// in the same xterm stays a letter. Skipped where Xvfb, xterm or xdotool
// is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"

extern char** environ;

namespace kovra::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A program started by the test and ended by it, by its process id.
class Started {
 public:
  explicit Started(const std::vector<std::string>& argv, int stdoutFd = -1) {
    std::vector<char*> pointers;
    for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    if (posix_spawnp(&pid_, pointers[0], &actions, nullptr, pointers.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Started() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

template <typename Condition>
bool WaitUntil(Condition condition) {
  for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

TEST(StockXterm, AltLettersArriveAsAltAndAccentedLettersAsLetters) {
  for (const char* program : {"Xvfb", "xterm", "xdotool"}) {
    if (!OnPath(program)) GTEST_SKIP() << program << " is not installed";
  }
  kovra::testing::TempFolder folder;
  // Xvfb picks a free display and writes its number on the pipe.
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  Started server({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
  close(pipeFds[1]);
  std::string display;
  char ch = 0;
  while (read(pipeFds[0], &ch, 1) == 1 && ch != '\n') display += ch;
  close(pipeFds[0]);
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  display = ":" + display;
  setenv("DISPLAY", display.c_str(), 1);

  const fs::path log = folder.Path() / "keys.log";
  // xterm as it comes, in a UTF-8 locale: Alt is an eight-bit character.
  setenv("LANG", "C.UTF-8", 1);
  Started xterm({"xterm", "-xrm", "XTerm*metaSendsEscape: false", "-xrm", "XTerm*eightBitInput: true", "-geometry",
                 "80x25", "-e", E2E_KEY_PROBE, log.string()});
  ASSERT_TRUE(WaitUntil([&] { return ReadAll(log).starts_with("READY\n"); })) << "the probe did not start in xterm";

  auto xdotool = [&](const std::string& arguments) {
    return std::system(
        ("xdotool search --sync --class xterm windowfocus --sync " + arguments + " >/dev/null 2>&1").c_str());
  };
  // Each key is typed once the one before it has arrived. A letter that
  // the X keyboard map lacks (ï) is typed by xdotool through a key it maps
  // for the moment: with a pause, so that xterm has seen the new map.
  struct Typed {
    const char* xdotool;
    const char* codes;
  };
  std::string expected = "READY\n";
  for (const Typed& typed : {Typed{"key alt+c", "0 46"}, Typed{"key alt+o", "0 24"},
                             Typed{"type --delay 300 \xC3\xAF", "139"}, Typed{"key Escape", "27"}}) {
    ASSERT_EQ(xdotool(typed.xdotool), 0) << typed.xdotool;
    expected += std::string(typed.codes) + "\n";
    EXPECT_TRUE(WaitUntil([&] { return ReadAll(log) == expected; })) << typed.xdotool << ":\n" << ReadAll(log);
  }
  ASSERT_EQ(xdotool("type q"), 0);
  EXPECT_TRUE(WaitUntil([&] { return !xterm.Running(); }));
}

}  // namespace
}  // namespace kovra::e2e
