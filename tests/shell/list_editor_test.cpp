#include "shell/list_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dos_keys.h"
#include "common/scripted_console.h"

namespace kovra {
namespace {

constexpr std::uint8_t F2 = ScanCode::F1 + 1;

struct Seen {
  char Key;
  int Page;
  int Line;
  int Row;
  int Item;
  bool operator==(const Seen&) const = default;
};

// Runs an editor of three lines a page at column 5 from row 10, noting
// every action with the place it saw and every page shown.
struct Recorder {
  std::vector<Seen> seen;
  std::vector<int> pagesShown;

  ListEditor Editor(int pages) {
    const auto note = [this](char key) {
      return [this, key](const ListPlace& at) { seen.push_back({key, at.Page, at.Line, at.Row, at.Item}); };
    };
    return {.MarkerColumn = 5,
            .FirstRow = 10,
            .LinesPerPage = 3,
            .Pages = pages,
            .ShowPage = [this](int page) { pagesShown.push_back(page); },
            .Keys = {{'E', note('E')}, {'\r', note('R')}, {static_cast<char>(F2), note('2'), true}}};
  }
};

int MarkerRow() {
  int found = 0;
  for (int row = 1; row <= 25; ++row) {
    if (Crt().CellAt(5, row).Char == 26) found = found == 0 ? row : -1;
  }
  return found;
}

TEST(ListEditor, LinesWrapRoundThePageAndKeysSeeWhereTheMarkerStands) {
  ScriptedBackend& script = InstallScriptedConsole();
  Recorder recorder;
  // e on line 1; Up wraps to line 3: Enter; Down wraps to line 1, Down: F2;
  // PgDn, Esc, Q and Left do nothing with one page.
  script.Text("e").Extended(ScanCode::Up).Enter().Extended(ScanCode::Down).Extended(ScanCode::Down);
  script.Extended(F2).Extended(ScanCode::PgDn).Escape().Text("Q").Extended(ScanCode::Left);
  script.Key(0).Key(static_cast<std::uint8_t>('E'));  // an extended key whose code is an E
  script.Text("x");
  Crt().TextColor(14);
  RunListEditor(recorder.Editor(1));
  EXPECT_EQ(recorder.seen, (std::vector<Seen>{{'E', 1, 1, 10, 1}, {'R', 1, 3, 12, 3}, {'2', 1, 2, 11, 2}}));
  EXPECT_TRUE(recorder.pagesShown.empty());
  EXPECT_EQ(MarkerRow(), 11);
  EXPECT_EQ(Crt().Foreground(), 15);
  EXPECT_EQ(script.KeysLeft(), 0u);
}

TEST(ListEditor, AClickOnALineMovesTheMarkerThereAndOtherClicksAndPastesDoNothing) {
  ScriptedBackend& script = InstallScriptedConsole();
  Recorder recorder;
  script.Click(60, 12).Enter().Click(5, 9).Click(5, 13).Paste("ex").Text("e").Click(1, 10).Text("x");
  RunListEditor(recorder.Editor(1));
  EXPECT_EQ(recorder.seen, (std::vector<Seen>{{'R', 1, 3, 12, 3}, {'E', 1, 3, 12, 3}}));
  EXPECT_EQ(MarkerRow(), 10);
  EXPECT_EQ(script.KeysLeft(), 0u);
}

TEST(ListEditor, PagesTurnRoundAndTheLineStays) {
  ScriptedBackend& script = InstallScriptedConsole();
  Recorder recorder;
  script.Extended(ScanCode::Down).Extended(ScanCode::PgUp).Text("E").Extended(ScanCode::PgDn);
  script.Extended(ScanCode::PgDn).Extended(ScanCode::PgDn).Text("EX");
  RunListEditor(recorder.Editor(3));
  EXPECT_EQ(recorder.pagesShown, (std::vector<int>{3, 1, 2, 3}));
  EXPECT_EQ(recorder.seen, (std::vector<Seen>{{'E', 3, 2, 11, 8}, {'E', 3, 2, 11, 8}}));
}

}  // namespace
}  // namespace kovra
