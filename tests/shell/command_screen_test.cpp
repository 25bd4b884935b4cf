#include "shell/command_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"

namespace kovra {
namespace {

// A screen with the commands E and X and PgDn, noting each command that
// ran and each pass ("." for a Show).
struct Recorder {
  std::string trace;

  CommandScreen Screen(bool beeps) {
    const auto note = [this](char c) { return [this, c] { trace += c; }; };
    return {.Show = note('.'),
            .Keys = {{'E', note('E')}, {'X', note('X')}, {static_cast<char>(ScanCode::PgDn), note('D'), true}},
            .BeepOnOtherExtendedKey = beeps};
  }
};

struct CommandCase {
  const char* name;
  bool beeps;
  std::string trace;
  int bells;
};

class CommandScreenKeys : public ::testing::TestWithParam<CommandCase> {};

// Every script: e, an extended key whose code is an E, PgDn, Q, F2, an
// extended key whose code is an X, then x.
TEST_P(CommandScreenKeys, RunTheirCommandsAndLeaveAfterX) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("e").Extended('E').Extended(ScanCode::PgDn).Text("Q").Extended(ScanCode::F2).Extended('X').Text("x");
  Recorder recorder;
  RunCommandScreen(recorder.Screen(GetParam().beeps));
  EXPECT_EQ(recorder.trace, GetParam().trace);
  EXPECT_EQ(script.Bells(), GetParam().bells);
  EXPECT_EQ(script.KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandScreenKeys,
                         ::testing::Values(CommandCase{"OtherExtendedKeysBeep", true, ".E..D....X", 3},
                                           CommandCase{"OtherExtendedKeysDoNothing", false, ".E..D....X", 0}),
                         [](const ::testing::TestParamInfo<CommandCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(CommandScreen, LeavesByItsOwnKeysAndWhenDone) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("E").Escape().Text("EEE");
  Recorder recorder;
  CommandScreen screen = recorder.Screen(false);
  screen.LeaveKeys = "\x1B";
  RunCommandScreen(screen);
  EXPECT_EQ(recorder.trace, ".E.");
  EXPECT_EQ(script.KeysLeft(), 3u);

  // Done is asked before every pass: true at once, no key is read.
  recorder.trace.clear();
  int passes = 0;
  screen.Done = [&] { return passes++ == 2; };
  RunCommandScreen(screen);
  EXPECT_EQ(recorder.trace, ".E.E");
  EXPECT_EQ(script.KeysLeft(), 1u);
  screen.Done = [] { return true; };
  RunCommandScreen(screen);
  EXPECT_EQ(script.KeysLeft(), 1u);
}

}  // namespace
}  // namespace kovra
