/*
 * Runs the algorithm screens on scripted keys, then checks the screen they leave and the records
 * they store. Keys are queued before the call that reads them, and a call that wants one more key
 * than the script holds throws ScriptExhausted. The page editor is first tested by itself on a
 * record in memory, with the work area drawn beforehand. The later tests reach it through adding
 * and viewing, in a temporary folder, and read the algorithm file back afterwards.
 */
#include "reference/algorithm_editor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "reference/algorithm_pages_editor.h"
#include "reference/algorithm_screen.h"
#include "tests/reference/reference_fixtures.h"
#include "tests/support/screen_text.h"

namespace kovra {
namespace {

using namespace kovra::testing;

struct PageCase {
  const char* name;
  std::function<void(ScriptedBackend&)> moves;  // before E
  // Counted from 1 through the whole record, not within the page: slot 1 of page 3 is (3 - 1) * 10
  // + 1 = 21.
  int editedLine;
  int pageShown;
};

TEST(AlgorithmScreen, WorkAreaLegend) {
  InstallScriptedConsole();
  ShowAlgorithmScreen();
  EXPECT_EQ(ScreenText(25, 3, 30), "KOVRA V1.2 ALGORITHM WORK AREA");
  EXPECT_EQ(ScreenText(3, 22, 22), "[PgUp] = PREVIOUS PAGE");
  EXPECT_EQ(ScreenText(3, 23, 22), "[PgDn] = NEXT     PAGE");
  EXPECT_EQ(ScreenText(29, 22, 22), "[UpAr] = PREVIOUS LINE");
  EXPECT_EQ(ScreenText(29, 23, 22), "[DnAr] = NEXT     LINE");
  EXPECT_EQ(ScreenText(55, 22, 23), "[E] = EDIT CURRENT AREA");
  EXPECT_EQ(ScreenText(55, 23, 22), "[X] = EXIT, SAVE WORK.");
}

TEST(AlgorithmPagesEditor, SlotsAndPagesWrapRound) {
  using S = ScriptedBackend;
  const PageCase cases[] = {
      {"starts on page 1, slot 1", [](S&) {}, 1, 1},
      {"Up on slot 1 goes to slot 10", [](S& s) { s.Extended(ScanCode::Up); }, 10, 1},
      {"Down on slot 10 goes to slot 1", [](S& s) { s.Extended(ScanCode::Up).Extended(ScanCode::Down); }, 1, 1},
      {"PgUp on page 1 shows page 3", [](S& s) { s.Extended(ScanCode::PgUp); }, 21, 3},
      {"PgDn on page 3 shows page 1",
       [](S& s) { s.Extended(ScanCode::PgDn).Extended(ScanCode::PgDn).Extended(ScanCode::PgDn); }, 1, 1},
      {"slot 4 of page 2 is line 14",
       [](S& s) {
         s.Extended(ScanCode::PgDn).Extended(ScanCode::Down).Extended(ScanCode::Down).Extended(ScanCode::Down);
       },
       14, 2},
      {"the slot stays when the page turns", [](S& s) { s.Extended(ScanCode::Down).Extended(ScanCode::PgDn); }, 12, 2},
      {"other keys do nothing",
       [](S& s) { s.Extended(ScanCode::Left).Extended(ScanCode::F1).Extended(ScanCode::AltF1).Text("Q"); }, 1, 1},
  };
  for (const PageCase& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    ShowAlgorithmScreen();
    c.moves(script);
    // Typing into the slot where the moves ended makes their result visible in the record. The
    // small e and x also show that either case is taken, as other tests type E and X.
    script.Text("eEDITED\rx");
    AlgorithmRecord rec{};
    EditAlgorithmPages(rec);
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
    for (int line = 1; line <= AlgorithmLines; ++line) {
      // Looking at every line catches a text that went to a wrong slot as well as one missing from
      // the right slot.
      EXPECT_EQ(rec.Line(line).str(), line == c.editedLine ? "EDITED" : "") << c.name << " line " << line;
    }
    EXPECT_EQ(Crt().RowText(1).substr(45, 9), " PAGE #" + std::to_string(c.pageShown) + " ") << c.name;
    const int slot = (c.editedLine - 1) % LinesPerPage + 1;
    EXPECT_EQ(Crt().CellAt(23, slot + 6).Char, 26) << c.name;
    EXPECT_EQ(Crt().Foreground(), 15) << c.name;
  }
}

TEST(AlgorithmPagesEditor, TurningThePageWipesTheTextOfThePreviousPage) {
  InstallScriptedConsole().Extended(ScanCode::PgDn).Text("X");
  ShowAlgorithmScreen();
  AlgorithmRecord rec{};
  // These 29 characters share row 7 with the 5 of SHORT, so 24 of them would stay behind if the
  // row were not wiped.
  rec.Line(1) = "A LONG FIRST LINE OF PAGE ONE";
  rec.Line(11) = "SHORT";
  EditAlgorithmPages(rec);
  // substr counts from 0 and CellAt from 1, so offset 24 is column 25. SHORT fills columns 25 to
  // 29, and column 30 holds the first underscore, in the other colour.
  EXPECT_EQ(Crt().RowText(7).substr(24, 30), "SHORT" + std::string(25, '_'));
  EXPECT_EQ(Crt().CellAt(25, 7).Attr, 0x1E);
  EXPECT_EQ(Crt().CellAt(30, 7).Attr, 0x1F);
}

TEST(AlgorithmToolbox, AnAlgorithmWithoutANameIsNotAdded) {
  TempFolder folder;
  ScriptedBackend& script = InstallScriptedConsole();
  script.Extended(ScanCode::Down).Text("ESTEP ONE\rX");  // line 2 only
  // Answers the continue prompt; the second pass then offers record number 1 again, because the
  // nameless one was not written.
  script.Text("Y");
  script.Text("ESORT\rX").Text("N");
  AddAlgorithms();
  EXPECT_TRUE(RowHas(5, "ADDING RECORD NUMBER 1"));
  EXPECT_TRUE(RowHas(21, "CONTINUE DESIGNING ALGORITHMS  (Y/N) ?"));
  EXPECT_EQ(Crt().CellAt(21, 21).Attr, 0x1E);
  const auto stored = ReadRecords<AlgorithmRecord>(AlgorithmFileName);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Line(1).str(), "SORT");
  // STEP ONE from the refused pass must not leak into the next record.
  EXPECT_TRUE(stored[0].Line(2).Empty());
}

TEST(AlgorithmToolbox, ViewShowsPageOneAndEditReachesEveryPage) {
  TempFolder folder;
  AlgorithmRecord first = Algorithm("FIRST");
  first.Line(11) = "ON PAGE TWO";
  WriteRecords(AlgorithmFileName, std::vector<AlgorithmRecord>{first, Algorithm("SECOND")});
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("E").Extended(ScanCode::PgUp).Text("ETHIRD PAGE\rX");
  script.Text("X");
  ViewAlgorithms();
  EXPECT_TRUE(RowHas(5, "RECORD # 2 OF 2"));
  EXPECT_TRUE(RowHas(7, "SECOND"));
  EXPECT_TRUE(RowHas(21, "[R] = REWIND FILE"));
  EXPECT_TRUE(RowHas(21, "[J] = JUMP RECORDS"));
  // The editor was left on page 3, yet the next record is shown from page 1.
  EXPECT_EQ(Crt().RowText(1).substr(45, 9), " PAGE #1 ");
  const auto stored = ReadRecords<AlgorithmRecord>(AlgorithmFileName);
  EXPECT_EQ(stored[0].Line(21).str(), "THIRD PAGE");
  EXPECT_EQ(stored[0].Line(11).str(), "ON PAGE TWO");
}

TEST(AlgorithmToolbox, ViewKeys) {
  TempFolder folder;
  WriteRecords(AlgorithmFileName, std::vector<AlgorithmRecord>{Algorithm("A"), Algorithm("B"), Algorithm("C")});
  ScriptedBackend& script = InstallScriptedConsole();
  // An extended key rings and steps on; the jump prompt stands on row 25.
  script.Extended(ScanCode::Down).Text("J");
  // Running out of keys at the jump prompt stops the view there, so that the prompt can still be
  // read from the screen.
  EXPECT_THROW(ViewAlgorithms(), ScriptExhausted);
  EXPECT_EQ(script.Bells(), 1);
  EXPECT_TRUE(RowHas(5, "RECORD # 2 OF 3"));
  EXPECT_EQ(Crt().RowText(25).substr(14, 29), " JUMP TO WHAT RECORD # (0-3):");

  // The same script is filled again for a new viewing, which starts at record 1: the jump goes to
  // 3 and R back to 2. Row 25 must be blank once the prompt has been answered.
  script.Text("J3\rRX");
  ViewAlgorithms();
  EXPECT_TRUE(RowHas(5, "RECORD # 2 OF 3"));
  EXPECT_EQ(Crt().RowText(25), std::string(80, ' '));
}

TEST(AlgorithmToolbox, DeleteLeavesADeletedRecord) {
  TempFolder folder;
  AlgorithmRecord second = Algorithm("SECOND");
  // Filling the last line shows that the deletion clears the record to its end.
  second.Line(30) = "LAST LINE";
  WriteRecords(AlgorithmFileName, std::vector<AlgorithmRecord>{Algorithm("FIRST"), second});
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("2\rY");
  DeleteAlgorithm();
  EXPECT_TRUE(RowHas(21, "DELETE THIS RECORD?? ARE YOU SURE (Y/N) ?"));
  EXPECT_TRUE(RowHas(7, "SECOND"));
  const auto stored = ReadRecords<AlgorithmRecord>(AlgorithmFileName);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].Line(1).str(), "Deleted Record");
  for (int line = 2; line <= AlgorithmLines; ++line) EXPECT_TRUE(stored[1].Line(line).Empty()) << line;

  InstallScriptedConsole().Text(" ");
  std::remove(AlgorithmFileName);
  DeleteAlgorithm();
  EXPECT_TRUE(RowHas(1, "SORRY, YOU CANNOT DELETE AN ALGORITHM FROM A FILE THAT DOES NOT EXIST."));
}

}  // namespace
}  // namespace kovra
