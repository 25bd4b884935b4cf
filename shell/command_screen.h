#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace kovra {

// What one key does on a command screen: a plain key, upper-cased, or with
// Extended the scan code of an extended key.
struct CommandKey {
  char Key;
  std::function<void()> Run;
  bool Extended = false;
};

// A work screen of one-key commands.
struct CommandScreen {
  // Drawn before every key: the whole screen, or what the commands change.
  std::function<void()> Show;
  std::vector<CommandKey> Keys;
  // The plain keys that leave the screen, after their command when they
  // have one.
  std::string_view LeaveKeys = "X";
  // Whether an extended key no command takes beeps; otherwise it does
  // nothing, as every other key.
  bool BeepOnOtherExtendedKey = false;
  // Asked before every pass; true leaves (the screen walks a file and the
  // file has ended, or a command has finished the screen's work).
  std::function<bool()> Done = {};
};

// The loop of a command screen: Show, one key, its command, until a leave
// key or Done.
void RunCommandScreen(const CommandScreen& screen);

}  // namespace kovra
