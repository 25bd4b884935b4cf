#pragma once
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string_view>

#include "common/console.h"

namespace kovra {

// Raised when a scripted console is asked for a key after its script ran
// out, so that a test never hangs in a loop that waits for one more key.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the key script ran out") {}
};

// A console backend for tests: keys come from a script, the screen is the
// console's own cell buffer, bells and delays are counted.
class ScriptedBackend : public ConsoleBackend {
 public:
  ScriptedBackend& Text(std::string_view keys);
  ScriptedBackend& Key(std::uint8_t code);
  ScriptedBackend& Extended(std::uint8_t scanCode);
  ScriptedBackend& Enter() { return Key(13); }
  ScriptedBackend& Escape() { return Key(27); }
  // A click of the left button on the cell (column, row), 1-based.
  ScriptedBackend& Click(int column, int row);
  // A paste of code page 437 text; `cut` as the terminal backend sets it
  // when characters without a code page 437 form were left out.
  ScriptedBackend& Paste(std::string_view cp437, bool cut = false);

  void Present(const ScreenBuffer&, int, int) override {}
  ConsoleEvent NextEvent() override;
  void Bell() override { ++bells_; }
  void Delay(int milliseconds) override { delayed_ += milliseconds; }
  void Suspend() override { ++suspends_; }
  void Resume() override {}
  void SetBreakCheck(bool on) override { breakCheck_ = on; }
  void PrintRows(const ScreenBuffer&, int lastRow) override { printedRows_ = lastRow; }
  void Restore() override {}
  bool ShowPicture(const Picture& picture) override;
  void HidePicture() override { pictureShowing_ = false; }

  int Bells() const { return bells_; }
  int DelayedMs() const { return delayed_; }
  int Suspends() const { return suspends_; }
  bool BreakCheck() const { return breakCheck_; }
  int PrintedRows() const { return printedRows_; }
  // Keys, clicks and pastes not read yet.
  std::size_t KeysLeft() const { return events_.size(); }
  // Pictures shown so far, the last of them, and whether one is up now.
  int PicturesShown() const { return picturesShown_; }
  const Picture& LastPicture() const { return lastPicture_; }
  bool PictureShowing() const { return pictureShowing_; }
  // From now on no picture can be shown, as on a terminal without any way.
  void RefusePictures() { refusePictures_ = true; }

 private:
  std::deque<ConsoleEvent> events_;
  int bells_ = 0;
  int delayed_ = 0;
  int suspends_ = 0;
  bool breakCheck_ = false;
  int printedRows_ = -1;
  int picturesShown_ = 0;
  Picture lastPicture_;
  bool pictureShowing_ = false;
  bool refusePictures_ = false;
};

// Installs a fresh scripted console as the program's console and returns
// its backend, for the test to feed keys and read counters.
ScriptedBackend& InstallScriptedConsole();

}  // namespace kovra
