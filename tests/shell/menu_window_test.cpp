/*
 * Checks how a menu is drawn, what the workbench's menu tables hold and how a choice is read from
 * the keys. The drawing tests compare fixed screen cells after the menu is shown. The reading
 * tests queue keys on a scripted console first, show the menu, and then read the choice, which
 * comes back through a reference. Rows follow from the item count, columns from the width.
 */
#include "shell/menu_window.h"

#include <gtest/gtest.h>

#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "shell/workbench_menus.h"
#include "tests/support/screen_text.h"

namespace kovra {
namespace {

using testing::ScreenText;

TEST(MenuWindow, MainMenuGeometry) {
  InstallScriptedConsole();
  ShowMenu(MainMenuTable());
  // Width 40 gives a blank at column 17, the corner at 18, 42 line characters from 19 to 60, the
  // other corner at 61 and a blank at 62.
  EXPECT_EQ(ScreenText(17, 5, 46), " \xDA" + std::string(42, '\xC4') + "\xBF ");
  EXPECT_EQ(ScreenText(17, 7, 46), " \xB3 " + std::string(40, '\xDC') + " \xB3 ");
  // The title is centred on column 41: its 20 characters start at 41 - 10 = 31.
  EXPECT_EQ(ScreenText(41 - 20 / 2, 6, 20), "KOVRA V1.2 MAIN MENU");
  EXPECT_EQ(ScreenText(23, 9, 22), "1 - Project Management");
  EXPECT_EQ(ScreenText(23, 15, 14), "E - Exit KOVRA");
  // This rule stands right below the items: seven of them from row 9 end on row 15. The
  // description has row 17, between the two rules.
  EXPECT_EQ(ScreenText(19, 16, 42), " " + std::string(40, '\xCD') + " ");
  EXPECT_EQ(ScreenText(19, 18, 42), " " + std::string(40, '\xCD') + " ");
  EXPECT_EQ(ScreenText(23, 19, 34), "Use Arrow keys then press [RETURN]");
  EXPECT_EQ(ScreenText(17, 20, 46), " \xC0" + std::string(42, '\xC4') + "\xD9 ");
  EXPECT_EQ(Crt().RowText(21), std::string(80, ' '));
  for (int row = 6; row <= 19; ++row) {
    EXPECT_EQ(Crt().CellAt(18, row).Char, 0xB3) << row;
    EXPECT_EQ(Crt().CellAt(61, row).Char, 0xB3) << row;
  }
  EXPECT_EQ(Crt().CellAt(1, 1).Attr, 0x1F);  // white on blue, whole screen
  EXPECT_EQ(Crt().CellAt(80, 25).Attr, 0x1F);
}

TEST(MenuWindow, WideMenuGeometry) {
  InstallScriptedConsole();
  ShowMenu(ProjectEditingMenuTable());
  // Width 55: the frame's left blank at column 10, the items at column 16.
  EXPECT_EQ(ScreenText(10, 5, 2), " \xDA");
  EXPECT_EQ(ScreenText(16, 9, 24), "1 - Survey the Situation");
  EXPECT_EQ(Crt().CellAt(11, 9).Char, 0xB3);
  // The right border stands width + 3 columns after the left one: 11 + 58 = 69 here, 18 + 43 = 61
  // in the main menu.
  EXPECT_EQ(Crt().CellAt(69, 9).Char, 0xB3);
}

TEST(MenuWindow, DescriptionsArePaddedToOneLength) {
  struct Case {
    const MenuTable* menu;
    std::size_t length;
  };
  for (Case c : {Case{&MainMenuTable(), 36}, Case{&ProjectEditingMenuTable(), 51},
                 Case{&ProjectUtilitiesMenuTable(), 34}, Case{&EvaluateMenuTable(), 35}}) {
    // Equal lengths matter because a description is written over the one before it; a shorter text
    // would leave the old one's tail on the screen.
    for (int i = 0; i < c.menu->ItemCount; ++i) EXPECT_EQ(c.menu->Descriptions[i].str().size(), c.length);
  }
}

TEST(MenuWindow, EveryWorkbenchTableKeepsItsShape) {
  struct Case {
    const MenuTable* menu;
    int width;
    std::string_view hotKeys;
    std::size_t padding;
  };
  const Case cases[] = {
      {&MainMenuTable(), 40, "123456E", 36},           {&VendorMenuTable(), 40, "12345Q", 36},
      {&ProductMenuTable(), 40, "1234Q", 36},          {&ProjectManagementMenuTable(), 40, "1234567Q", 36},
      {&AlgorithmToolboxMenuTable(), 40, "1234Q", 36}, {&ProjectEditingMenuTable(), 55, "1234567Q", 51},
      {&ProjectDesignMenuTable(), 40, "1234Q", 36},    {&BuildDictionaryMenuTable(), 40, "123Q", 36},
      {&ProjectUtilitiesMenuTable(), 40, "1234Q", 34}, {&StudyMenuTable(), 45, "12345Q", 34},
      {&EvaluateMenuTable(), 50, "1234Q", 35},
  };
  for (const Case& c : cases) {
    const MenuTable& menu = *c.menu;
    const std::string title = menu.Title.str();
    EXPECT_EQ(menu.Foreground, 15) << title;
    EXPECT_EQ(menu.Background, 1) << title;
    EXPECT_EQ(menu.Width, c.width) << title;
    // All ten hot key places are compared, so the ones after the last item must hold blanks.
    EXPECT_EQ(std::string_view(menu.HotKeys, 10), std::string(c.hotKeys) + std::string(10 - c.hotKeys.size(), ' '))
        << title;
    EXPECT_EQ(menu.ItemCount, c.hotKeys.size()) << title;
    EXPECT_LE(menu.ItemCount + 13, 23) << title;  // the window ends above the bytes-free line
    EXPECT_EQ(menu.Footer.str(), "Use Arrow keys then press [RETURN]") << title;
    for (int i = 0; i < menu.ItemCount; ++i) EXPECT_EQ(menu.Descriptions[i].str().size(), c.padding) << title;
  }
}

struct ChoiceCase {
  const char* name;
  void (*keys)(ScriptedBackend&);
  char expected;
};

TEST(MenuWindow, ReadMenuChoiceTable) {
  const ChoiceCase cases[] = {
      {"Enter on the first item", [](ScriptedBackend& s) { s.Enter(); }, '1'},
      {"hot key acts at once", [](ScriptedBackend& s) { s.Text("4"); }, '4'},
      {"lower-case letter hot key", [](ScriptedBackend& s) { s.Text("e"); }, 'E'},
      {"Escape takes the last item", [](ScriptedBackend& s) { s.Escape(); }, 'E'},
      {"Up wraps to the last item", [](ScriptedBackend& s) { s.Extended(ScanCode::Up).Enter(); }, 'E'},
      {"Down then Enter", [](ScriptedBackend& s) { s.Extended(ScanCode::Down).Extended(ScanCode::Down).Enter(); }, '3'},
      {"Down wraps to the first",
       [](ScriptedBackend& s) {
         // The main menu has seven items, so the sixth Down reaches the last and the seventh comes
         // round to the first.
         for (int i = 0; i < 7; ++i) s.Extended(ScanCode::Down);
         s.Enter();
       },
       '1'},
      {"other keys ignored",
       [](ScriptedBackend& s) { s.Text("9xZ").Extended(ScanCode::PgUp).Extended(ScanCode::F1).Enter(); }, '1'},
  };
  for (const ChoiceCase& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    ShowMenu(MainMenuTable());
    char choice = 0;
    ReadMenuChoice(MainMenuTable(), choice);
    EXPECT_EQ(choice, c.expected) << c.name;
    // No key may be left over: a choice must come from the last scripted key, not from an earlier
    // one that should have been ignored or only moved the pointer.
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
  }
}

TEST(MenuWindow, PointerAndDescriptionFollowTheKeys) {
  ScriptedBackend& script = InstallScriptedConsole();
  // There is no Enter, so the read runs out of keys and throws, which leaves the screen as it
  // stood after the third Down.
  script.Extended(ScanCode::Down).Extended(ScanCode::Down).Extended(ScanCode::Down);
  ShowMenu(MainMenuTable());
  char choice = 0;
  EXPECT_THROW(ReadMenuChoice(MainMenuTable(), choice), ScriptExhausted);
  EXPECT_EQ(Crt().CellAt(25, 12).Char, 0x1A);  // pointer replaces the dash of item 4
  // The pointer started on item 1, whose dash must be back once the pointer has moved on.
  EXPECT_EQ(Crt().CellAt(25, 9).Char, '-');
  EXPECT_EQ(ScreenText(23, 17, 36), "Set Up Company Name / Options       ");
}

TEST(MenuWindow, StoredTableWithBadCountStaysInsideTheTable) {
  InstallScriptedConsole().Escape();
  // The count is changed in a copy, so the shared table stays as it is for other tests.
  MenuTable menu = MainMenuTable();
  menu.ItemCount = 200;
  ShowMenu(menu);
  char choice = 0;
  ReadMenuChoice(menu, choice);
  // Escape takes the last item. With a count of 200 that must be the last of the ten hot key
  // places, index 9, and not index 199.
  EXPECT_EQ(choice, menu.HotKeys[9]);
}

}  // namespace
}  // namespace kovra
