#pragma once
#include <memory>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/scripted_console.h"

namespace kovra::testing {

// A scripted console that keeps a picture of the screen at every delay. A
// refusal stands on the screen only while its delay runs; the menu draws
// over it afterwards.
class ScreenAtDelayBackend : public ScriptedBackend {
 public:
  struct Snapshot {
    int Milliseconds;
    ScreenBuffer Cells;

    std::string RowText(int row) const {
      std::string text;
      for (int column = 1; column <= ScreenColumns; ++column) text += static_cast<char>(At(column, row).Char);
      return text;
    }
    ScreenCell At(int column, int row) const {
      return Cells[static_cast<std::size_t>((row - 1) * ScreenColumns + (column - 1))];
    }
  };

  void Present(const ScreenBuffer& cells, int column, int row) override {
    ScriptedBackend::Present(cells, column, row);
    shown_ = cells;
  }
  void Delay(int milliseconds) override {
    ScriptedBackend::Delay(milliseconds);
    snapshots_.push_back({milliseconds, shown_});
  }

  const std::vector<Snapshot>& Snapshots() const { return snapshots_; }

 private:
  ScreenBuffer shown_{};
  std::vector<Snapshot> snapshots_;
};

inline ScreenAtDelayBackend& InstallScreenAtDelayConsole() {
  auto backend = std::make_unique<ScreenAtDelayBackend>();
  ScreenAtDelayBackend& ref = *backend;
  InstallConsole(std::move(backend));
  return ref;
}

}  // namespace kovra::testing
