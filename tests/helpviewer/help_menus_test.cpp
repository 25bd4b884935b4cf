/*
 * Checks the help viewer's three menu tables field by field, then the main menu as it is drawn.
 * The first test reads only the tables. The second runs the viewer on the scripted console and
 * reads the screen it leaves.
 */
#include "helpviewer/help_menus.h"

#include <gtest/gtest.h>

#include <string>

#include "common/scripted_console.h"
#include "helpviewer/help_viewer.h"
#include "tests/helpviewer/help_page_cases.h"

namespace kovra {
namespace {

using testing::ScreenText;

struct HelpMenuCase {
  const MenuTable* Menu;
  std::string_view Title;
  int Width;
  std::string_view HotKeys;
  std::size_t DescriptionLength;
};

TEST(HelpMenus, TablesAreYellowOnBlueWithOnePaddedDescriptionLength) {
  for (const HelpMenuCase& c :
       {HelpMenuCase{&MainHelpMenuTable(), testing::kMainHelp, 40, "12345R", 37},
        HelpMenuCase{&ProjectManagementHelpMenuTable(), testing::kProjectHelp, 45, "12345R", 36},
        HelpMenuCase{&EditorHelpMenuTable(), testing::kEditorHelp, 45, "123456R", 31}}) {
    const MenuTable& menu = *c.Menu;
    SCOPED_TRACE(c.Title);
    EXPECT_EQ(menu.Title.str(), c.Title);
    EXPECT_EQ(menu.Foreground, 14);
    EXPECT_EQ(menu.Background, 1);
    EXPECT_EQ(menu.Width, c.Width);
    EXPECT_EQ(menu.Footer.str(), "Select what you need help with.");
    // This one asserts because the lines below read HotKeys and Descriptions by these counts, so a
    // wrong count must end the test first.
    ASSERT_EQ(menu.ItemCount, c.HotKeys.size());
    EXPECT_EQ(std::string_view(menu.HotKeys, c.HotKeys.size()), c.HotKeys);
    for (int i = 0; i < menu.ItemCount; ++i) EXPECT_EQ(menu.Descriptions[i].str().size(), c.DescriptionLength);
  }
}

TEST(HelpMenus, MainHelpMenuScreen) {
  InstallScriptedConsole();
  // The script holds no keys, so the first read of a key throws and the menu stays on the screen
  // for the checks below.
  EXPECT_THROW(HelpViewer(), ScriptExhausted);  // waits in the main help menu
  // Width 40: items from column 23, the description on row 16, the footer on row 18.
  EXPECT_EQ(testing::MenuTitleOnScreen(), testing::kMainHelp);
  EXPECT_EQ(ScreenText(23, 9, 30), "1 \x1A Help on Project Management");
  EXPECT_EQ(ScreenText(23, 14, 19), "R - Return to KOVRA");
  // The text has 35 characters and two blanks of padding, which makes the 37 the table test
  // expects.
  EXPECT_EQ(ScreenText(23, 16, 37), "Explainations of Project Management  ");
  EXPECT_EQ(ScreenText(23, 18, 31), "Select what you need help with.");
  // Background 1 in the high half and foreground 14 in the low half give 0x1E.
  EXPECT_EQ(Crt().CellAt(40, 12).Attr, 0x1E);
  // Date line and bytes-free line in the menu's colours swapped.
  EXPECT_EQ(ScreenText(2, 1, 6), "DATE: ");
  // Swapped, 1 is the foreground and 14 the background. A background keeps only three bits, so 14
  // becomes 6 and the attribute 0x61.
  EXPECT_EQ(Crt().CellAt(1, 1).Attr, 0x61);
  EXPECT_NE(Crt().RowText(24).find(" bytes free remaining on current drive of "), std::string::npos);
  EXPECT_EQ(Crt().CellAt(1, 24).Attr, 0x61);
}

}  // namespace
}  // namespace kovra
