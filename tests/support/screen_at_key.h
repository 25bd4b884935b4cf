#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "common/console.h"
#include "common/scripted_console.h"

namespace kovra::testing {

// A scripted console that keeps the screen as it stood when the program
// asked for key number `keyIndex` (0 = the first key): what an edit left
// on the screen before the next key was read.
class ScreenAtKeyBackend : public ScriptedBackend {
 public:
  explicit ScreenAtKeyBackend(std::size_t keyIndex) : keyIndex_(keyIndex) {}

  void Present(const ScreenBuffer& cells, int column, int row) override {
    ScriptedBackend::Present(cells, column, row);
    shown_ = cells;
  }
  ConsoleEvent NextEvent() override {
    if (keysRead_++ == keyIndex_) {
      kept_ = shown_;
      taken_ = true;
    }
    return ScriptedBackend::NextEvent();
  }

  bool Taken() const { return taken_; }
  // `length` characters of the kept screen from (column, row).
  std::string TextAt(int column, int row, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) text += static_cast<char>(At(c, row).Char);
    return text;
  }
  ScreenCell At(int column, int row) const {
    return kept_[static_cast<std::size_t>((row - 1) * ScreenColumns + (column - 1))];
  }

 private:
  std::size_t keyIndex_;
  std::size_t keysRead_ = 0;
  bool taken_ = false;
  ScreenBuffer shown_{};
  ScreenBuffer kept_{};
};

inline ScreenAtKeyBackend& InstallScreenAtKeyConsole(std::size_t keyIndex) {
  auto backend = std::make_unique<ScreenAtKeyBackend>(keyIndex);
  ScreenAtKeyBackend& ref = *backend;
  InstallConsole(std::move(backend));
  return ref;
}

}  // namespace kovra::testing
