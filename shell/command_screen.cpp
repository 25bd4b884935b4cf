/*
 * Runs a screen of one-key commands from a table: each pass asks Done, draws, reads a key and runs
 * the first matching command.
 */
#include "shell/command_screen.h"

#include "shell/keys.h"

namespace kovra {
namespace {

const CommandKey* CommandOf(const CommandScreen& screen, char key, bool extended) {
  for (const CommandKey& command : screen.Keys) {
    if (command.Extended == extended && command.Key == key) return &command;
  }
  return nullptr;
}

}  // namespace

void RunCommandScreen(const CommandScreen& screen) {
  while (!screen.Done || !screen.Done()) {
    if (screen.Show) screen.Show();
    bool extended = false;
    const char key = ReadUpcasedKey(extended);
    const CommandKey* command = CommandOf(screen, key, extended);
    if (command) {
      command->Run();
    } else if (extended && screen.BeepOnOtherExtendedKey) {
      Beep();
    }
    // Tested after the command has run, so a leave key can do its work first; an extended key
    // never leaves.
    if (!extended && screen.LeaveKeys.find(key) != std::string_view::npos) return;
  }
}

}  // namespace kovra
