/*
 * Drives the menu builder with scripted keys and checks the design it leaves, the token file it
 * writes and the text and colours left on the screen. Keys are queued on a freshly installed
 * console before the builder runs. A script without a leaving key ends in ScriptExhausted, which
 * stops the builder in mid-edit with its screen still there to read. The EditMenuDesign tests work
 * on a design in memory; the BuildMenuModule tests go through MAIN.TKN, named without a path, so
 * each makes a TempFolder first.
 */
#include "design/menu_builder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/design/design_test_support.h"

namespace kovra {
namespace {

using testing::BytesOf;
using testing::ReadFileBytes;
using testing::ScreenText;
using testing::TempFolder;
using testing::WriteFileBytes;

// The record is value-initialised before ClearMenuDesign runs, so a member that call might leave
// alone is not indeterminate when a test compares whole records byte by byte.
MenuDesign Cleared() {
  MenuDesign design{};
  ClearMenuDesign(design);
  return design;
}

// Rows 9 to 18 are the ten choice slots: Items[i] is drawn on row 9 + i, so the marker's row tells
// which slot is current.
int MarkerRow() { return testing::ArrowRowIn(13, 9, 18); }

TEST(EditMenuDesign, DrawsTheBuildAMenuScreen) {
  MenuDesign design = Cleared();
  design.Menu.Title = "CUSTOMERS";
  design.Menu.Items[1] = "Print";
  InstallScriptedConsole();
  // With no keys queued the builder draws everything, asks for its first key and throws.
  EXPECT_THROW(EditMenuDesign(design), ScriptExhausted);
  EXPECT_EQ(ScreenText(29, 1, 23), "KOVRA V1.2 BUILD A MENU");
  // The label takes 12 columns and the field 50: nine letters of CUSTOMERS and 41 fillers make up
  // the 62 read here.
  EXPECT_EQ(ScreenText(9, 4, 62), "Menu Title :CUSTOMERS" + std::string(41, '_'));
  EXPECT_EQ(ScreenText(9, 5, 62), "Menu Prompt:" + std::string(50, '_'));
  EXPECT_EQ(ScreenText(9, 6, 14), "Foreground :15");
  EXPECT_EQ(ScreenText(58, 6, 13), "Background :1");
  EXPECT_EQ(ScreenText(15, 10, 50), "Print" + std::string(45, '_'));
  // Code page 437 double-line corners and edge: one corner, 60 edge characters and the other
  // corner span columns 9 to 70.
  EXPECT_EQ(ScreenText(9, 8, 62), "\xC9" + std::string(60, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(9, 23, 62), "\xC8" + std::string(60, '\xCD') + "\xBC");
  EXPECT_EQ(ScreenText(10, 19, 60), std::string(60, '_'));
  EXPECT_EQ(ScreenText(12, 20, 26), "[M]  = Edit Title / Prompt");
  EXPECT_EQ(ScreenText(12, 22, 22), "DnAr = Next     Choice");
  EXPECT_EQ(ScreenText(48, 20, 17), "[C] = Edit Colors");
  EXPECT_EQ(ScreenText(48, 22, 17), "[X] = Exit, Done.");
  // The high half of the attribute is the background, the low half the foreground. Column 21 holds
  // the first letter of the title (14 on 1); column 30, just after its nine letters, holds a
  // filler (15 on 1).
  EXPECT_EQ(Crt().CellAt(21, 4).Attr, 0x1E);
  EXPECT_EQ(Crt().CellAt(30, 4).Attr, 0x1F);
  EXPECT_EQ(Crt().CellAt(15, 9).Attr, 0x1F);
  EXPECT_EQ(MarkerRow(), 9);
}

TEST(EditMenuDesign, UpAndDownMoveTheMarkerRound) {
  struct Case {
    std::function<void(ScriptedBackend&)> keys;
    int row;
  };
  // Up from the first row wraps to the last, two Downs reach 9 + 2 = 11, and ten Downs go once
  // round the ten rows back to 9.
  const Case cases[] = {
      {[](ScriptedBackend& s) { s.Extended(ScanCode::Up); }, 18},
      {[](ScriptedBackend& s) { s.Extended(ScanCode::Down).Extended(ScanCode::Down); }, 11},
      {[](ScriptedBackend& s) {
         for (int i = 0; i < 10; ++i) s.Extended(ScanCode::Down);
       },
       9},
  };
  for (const Case& c : cases) {
    MenuDesign design = Cleared();
    c.keys(InstallScriptedConsole());
    EXPECT_THROW(EditMenuDesign(design), ScriptExhausted);
    EXPECT_EQ(MarkerRow(), c.row);
  }
}

TEST(EditMenuDesign, TitlePromptAndColours) {
  struct Case {
    const char* name;
    const char* colourKeys;
    int foreground;
    int background;
  };
  // A foreground of 0 to 15 and a background of 0 to 7 are taken. Numbers above that and words
  // give 15 and 1, while Enter, alone or after a blank, keeps what was stored.
  const Case cases[] = {
      {"Enter alone keeps both", "\r\r", 11, 3},
      {"0 and 7", "0\r7\r", 0, 7},
      {"15 and 0", "15\r0\r", 15, 0},
      {"16 and 8 fall back", "16\r8\r", 15, 1},
      {"words fall back", "ab\rx\r", 15, 1},
      {"a blank keeps", " \r \r", 11, 3},
  };
  for (const Case& c : cases) {
    MenuDesign design = Cleared();
    // 11 and 3 differ from the fallbacks 15 and 1, so a kept colour cannot be mistaken for a
    // replaced one.
    design.Menu.Foreground = 11;
    design.Menu.Background = 3;
    // M asks for the title and then the prompt, which is stored in Menu.Footer; C asks for
    // foreground and background. With no choices in the design, X returns without a further
    // question.
    InstallScriptedConsole().Text("MMain Menu\rChoose\r").Text("C").Text(c.colourKeys).Text("X");
    EditMenuDesign(design);
    EXPECT_EQ(design.Menu.Title.str(), "Main Menu") << c.name;
    EXPECT_EQ(design.Menu.Footer.str(), "Choose") << c.name;
    EXPECT_EQ(design.Menu.Foreground, c.foreground) << c.name;
    EXPECT_EQ(design.Menu.Background, c.background) << c.name;
  }
}

// Choices typed in slots 2, 5 and 9 leave the builder as choices 1..3.
TEST(EditMenuDesign, LeavingCompactsTheDesign) {
  MenuDesign design = Cleared();
  ScriptedBackend& script = InstallScriptedConsole();
  // E asks for the choice text, its description and the execute data, each ended by Enter, then
  // takes one key as the hot key with no Enter after it. The marker stays on the edited slot, so
  // one, three and four Downs lead to slots 2, 5 and 9.
  script.Extended(ScanCode::Down).Text("EAdd\rAdd customers\rADD_CUST\ra");
  script.Extended(ScanCode::Down).Extended(ScanCode::Down).Extended(ScanCode::Down);
  script.Text("EPrint\rPrint them\rPRINT\rp");
  script.Extended(ScanCode::Down).Extended(ScanCode::Down).Extended(ScanCode::Down).Extended(ScanCode::Down);
  script.Text("EQuit\r\rDONE:=TRUE\rq");
  // X leaves; n answers the offer of a test run, which comes up because more than one choice is
  // filled.
  script.Text("Xn");
  EditMenuDesign(design);
  EXPECT_EQ(design.Menu.ItemCount, 3);
  EXPECT_EQ(design.Menu.Items[0].str(), "Add");
  EXPECT_EQ(design.Menu.Items[2].str(), "Quit");
  // The description left empty comes back as blanks, padded to the longest one: "Add customers"
  // has 13 characters.
  EXPECT_EQ(design.Menu.Descriptions[2].str(), std::string(13, ' '));
  // Hot keys typed in lower case are stored in upper case. The count is passed because the array
  // need not end in a zero.
  EXPECT_EQ(std::string(design.Menu.HotKeys, 3), "APQ");
  // Width is 8 plus the longest text, here 8 + 13.
  EXPECT_EQ(design.Menu.Width, 21);
  EXPECT_EQ(ScreenText(30, 24, 23), "Run a menu test (Y/N)?N");
  // No key left over shows that the builder asked for exactly the fields scripted; a prompt
  // skipped on the way would leave keys behind.
  EXPECT_EQ(script.KeysLeft(), 0u);
}

// Escape, Tab and Backspace ring the bell as hot keys and are not stored;
// the next printable key is.
TEST(EditMenuDesign, AControlKeyIsNoHotKey) {
  MenuDesign design = Cleared();
  ScriptedBackend& script = InstallScriptedConsole();
  // The first three fields end with the third Enter, so Escape, Tab and Backspace (8) all arrive
  // at the hot key prompt and account for the three bells.
  script.Text("EAdd\r\rADD\r").Escape().Key('\t').Key(8).Text("a").Text("X");
  EditMenuDesign(design);
  EXPECT_EQ(design.Menu.HotKeys[0], 'A');
  EXPECT_EQ(script.Bells(), 3);
  EXPECT_EQ(script.KeysLeft(), 0u);
}

TEST(EditMenuDesign, TheTestIsNotOfferedForOneChoiceOrNone) {
  for (int choices : {0, 1}) {
    MenuDesign design = Cleared();
    // Slot 7 is filled and those before it are empty, so the count of 1 has to come from the text
    // found and not from the slot's position.
    if (choices == 1) design.Menu.Items[6] = "Alone";
    InstallScriptedConsole().Text("X");
    EditMenuDesign(design);  // would wait for the answer if it asked
    EXPECT_EQ(design.Menu.ItemCount, choices);
    EXPECT_EQ(testing::TrimmedRow(24).find("Run a menu test"), std::string::npos);
  }
}

// The test run shows the designed menu in the workbench's own window and
// ends with the first choice made there.
TEST(EditMenuDesign, TheTestRunShowsTheMenuUntilAChoiceIsMade) {
  MenuDesign design = Cleared();
  design.Menu.Title = "CUSTOMER MENU";
  design.Menu.Footer = "Pick one";
  design.Menu.Foreground = 14;
  design.Menu.Background = 4;
  design.Menu.Items[0] = "Add Customers";
  design.Menu.Items[1] = "Quit";
  design.Menu.Descriptions[0] = "Enter new ones";
  design.Menu.HotKeys[0] = 'A';
  design.Menu.HotKeys[1] = 'Q';
  ScriptedBackend& script = InstallScriptedConsole();
  // X leaves the builder and y accepts the test; Down then moves to the second choice of the
  // running menu and Enter picks it.
  script.Text("Xy").Extended(ScanCode::Down).Enter();
  EditMenuDesign(design);
  EXPECT_EQ(script.KeysLeft(), 0u);
  EXPECT_EQ(ScreenText(25, 2, 30), "Press [RETURN] to Stop Process");
  EXPECT_EQ(ScreenText(35, 6, 13), "CUSTOMER MENU");
  // Width 8 + 14: the window's items start at column 41 - 11 + 2.
  EXPECT_EQ(ScreenText(32, 9, 17), "A - Add Customers");
  // After Down the arrow 0x1A stands on the Quit line, in the place where the unselected line
  // above has its dash.
  EXPECT_EQ(ScreenText(32, 10, 8), "Q \x1A Quit");
  EXPECT_EQ(ScreenText(32, 14, 8), "Pick one");
  // 0x4E is foreground 14 on background 4, the design's own colours and not the builder's 15 on 1.
  EXPECT_EQ(Crt().CellAt(32, 9).Attr, 0x4E);
}

TEST(BuildMenuModule, WritesTheTokenFileOnEveryWayOut) {
  TempFolder folder;
  ModuleRecord module{};
  module.FileName = "MAIN";
  InstallScriptedConsole().Text("EAdd\r\rADD\ra").Text("X");
  BuildMenuModule(module);
  const std::string written = ReadFileBytes("MAIN.TKN");
  // The token file is one raw MenuDesign with nothing before or after it, so a change to the
  // record's layout changes the file format too.
  ASSERT_EQ(written.size(), sizeof(MenuDesign));
  MenuDesign stored{};
  std::memcpy(static_cast<void*>(&stored), written.data(), sizeof stored);
  EXPECT_EQ(stored.Menu.ItemCount, 1);
  EXPECT_EQ(stored.Menu.Items[0].str(), "Add");
  EXPECT_EQ(stored.ExecuteData[0].str(), "ADD");
  EXPECT_EQ(stored.Menu.Foreground, 15);
  // The longest text is "Add", so 8 + 3.
  EXPECT_EQ(stored.Menu.Width, 11);

  // Left again without a change: written again, the same bytes.
  std::filesystem::remove("MAIN.TKN");
  WriteFileBytes("MAIN.TKN", written);
  InstallScriptedConsole().Text("X");
  BuildMenuModule(module);
  EXPECT_EQ(ReadFileBytes("MAIN.TKN"), written);
  // The choice on the first row shows that the design was read back from the file; a builder that
  // started cleared would have a filler there.
  EXPECT_EQ(ScreenText(15, 9, 3), "Add");
}

TEST(BuildMenuModule, AFileWithoutAWholeRecordStartsFromTheClearedDesign) {
  // The sizes are the edges of "too short": an empty file, a single byte, and one byte less than a
  // record.
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, sizeof(MenuDesign) - 1}) {
    TempFolder folder;
    WriteFileBytes("MAIN.TKN", std::string(size, 'x'));
    ModuleRecord module{};
    module.FileName = "MAIN";
    InstallScriptedConsole().Text("X");
    BuildMenuModule(module);
    MenuDesign cleared = Cleared();
    // Leaving compacts the design even when nothing was edited, so the expected bytes are the
    // cleared design after the same step.
    CompactMenuDesign(cleared);
    EXPECT_EQ(ReadFileBytes("MAIN.TKN"), BytesOf(cleared)) << size;
  }
}

// A damaged token file: counts and widths out of range, length bytes
// above their fields, colours no screen has. The builder shows what it
// can and leaves with a design the menu window can show.
TEST(BuildMenuModule, ImpossibleValuesFromTheTokenFile) {
  TempFolder folder;
  // Each length byte, count and colour reads as 255, and no text field is empty.
  std::string bytes(sizeof(MenuDesign), '\xFF');
  WriteFileBytes("MAIN.TKN", bytes);
  ModuleRecord module{};
  module.FileName = "MAIN";
  // The test run is accepted as well, so the repaired design also has to pass through the menu
  // window, where Enter takes a choice.
  InstallScriptedConsole().Text("X").Text("y").Enter();
  BuildMenuModule(module);
  MenuDesign stored{};
  const std::string written = ReadFileBytes("MAIN.TKN");
  ASSERT_EQ(written.size(), sizeof(MenuDesign));
  std::memcpy(static_cast<void*>(&stored), written.data(), sizeof stored);
  // All ten slots hold text, so ten choices remain. Their lengths are cut to the 60 characters of
  // the field, which gives the width 8 + 60 = 68.
  EXPECT_EQ(stored.Menu.ItemCount, 10);
  EXPECT_EQ(stored.Menu.Width, 68);
  EXPECT_EQ(stored.Menu.Foreground, 255);  // kept until the colours are edited
  EXPECT_EQ(stored.Menu.Items[9].Length(), 60u);
}

}  // namespace
}  // namespace kovra
