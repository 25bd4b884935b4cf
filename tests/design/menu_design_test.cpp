/*
 * Checks three operations on a menu design: clearing it, packing its choices to the front while
 * working out the common description length and the menu width, and editing one choice from
 * scripted keys. Tests start from a design that was filled with junk and then cleared, set choices
 * directly in their slots, and compare the stored fields or the drawn screen. The editor reads its
 * keys from a scripted console, so a test must queue them in the order in which the fields are
 * asked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "design/menu_builder.h"
#include "tests/design/design_test_support.h"

namespace kovra {
namespace {

using testing::ScreenText;

// The 'z' fill makes a field that ClearMenuDesign forgets show up as junk. On a design that was
// zero from the start, a skipped count or empty text would still look cleared.
MenuDesign ClearedDesign() {
  MenuDesign design{};
  std::memset(static_cast<void*>(&design), 'z', sizeof design);  // what a damaged file might hold
  ClearMenuDesign(design);
  return design;
}

// Choice numbers run from 1, as in EditMenuChoice, so choice 2 goes into slot 1 of the four
// arrays. ItemCount and Width stay as they were, because working them out is the job of
// CompactMenuDesign.
void SetChoice(MenuDesign& design, int i, std::string_view text, std::string_view description, char hotKey,
               std::string_view execute) {
  design.Menu.Items[i - 1] = text;
  design.Menu.Descriptions[i - 1] = description;
  design.Menu.HotKeys[i - 1] = hotKey;
  design.ExecuteData[i - 1] = execute;
}

TEST(ClearMenuDesign, EmptiesEverythingWhiteOnBlue) {
  const MenuDesign design = ClearedDesign();
  EXPECT_EQ(design.Menu.Foreground, 15);
  EXPECT_EQ(design.Menu.Background, 1);
  EXPECT_EQ(design.Menu.ItemCount, 0);
  EXPECT_EQ(design.Menu.Width, 0);
  EXPECT_TRUE(design.Menu.Title.Empty());
  EXPECT_TRUE(design.Menu.Footer.Empty());
  for (int slot = 0; slot < MenuChoiceCount; ++slot) {
    EXPECT_TRUE(design.Menu.Items[slot].Empty());
    EXPECT_TRUE(design.Menu.Descriptions[slot].Empty());
    EXPECT_TRUE(design.ExecuteData[slot].Empty());
    EXPECT_EQ(design.Menu.HotKeys[slot], ' ');
  }
}

TEST(CompactMenuDesign, MovesTheChoicesToTheFrontInTheirOrder) {
  MenuDesign design = ClearedDesign();
  // Choices 2, 5 and 9 sit in slots 1, 4 and 8 and must end in 0, 1 and 2, with text, description,
  // hot key and statement moving together.
  SetChoice(design, 2, "Add Customers", "Enter new ones", 'A', "ADD_CUST");
  SetChoice(design, 5, "Print", "A report of twenty-five", 'P', "PRINT_IT");
  SetChoice(design, 9, "Quit", "", 'Q', "DONE:=TRUE");
  CompactMenuDesign(design);
  const MenuTable& menu = design.Menu;
  EXPECT_EQ(menu.ItemCount, 3);
  EXPECT_EQ(menu.Items[0].str(), "Add Customers");
  EXPECT_EQ(menu.Items[1].str(), "Print");
  EXPECT_EQ(menu.Items[2].str(), "Quit");
  // All ten hot keys are compared at once: three moved letters, then seven blanks, so a letter
  // left behind in slot 4 or 8 would fail here.
  EXPECT_EQ(std::string(menu.HotKeys, 10), "APQ       ");
  EXPECT_EQ(design.ExecuteData[0].str(), "ADD_CUST");
  EXPECT_EQ(design.ExecuteData[1].str(), "PRINT_IT");
  EXPECT_EQ(design.ExecuteData[2].str(), "DONE:=TRUE");
  // Descriptions of lengths 14, 23 and 0 all take the longest length.
  EXPECT_EQ(menu.Descriptions[0].str(), "Enter new ones         ");
  EXPECT_EQ(menu.Descriptions[1].str(), "A report of twenty-five");
  // Even the empty description is padded, here to 23 blanks, whereas slots behind the last choice
  // must stay truly empty.
  EXPECT_EQ(menu.Descriptions[2].str(), std::string(23, ' '));
  for (int slot = 3; slot < MenuChoiceCount; ++slot) {
    EXPECT_TRUE(menu.Items[slot].Empty()) << slot;
    EXPECT_TRUE(menu.Descriptions[slot].Empty()) << slot;
    EXPECT_TRUE(design.ExecuteData[slot].Empty()) << slot;
  }
}

// Title, footer, choice texts and descriptions compete for the longest length: a title of 40
// beside the choice "One" gives 40 + 8 = 48. An empty menu still gets 8. A description counts even
// when its slot holds no choice, so 33 gives 41.
TEST(CompactMenuDesign, TheWidthIsEightMoreThanTheLongestText) {
  struct Case {
    const char* name;
    std::function<void(MenuDesign&)> fill;
    int width;
  };
  const Case cases[] = {
      {"nothing at all", [](MenuDesign&) {}, 8},
      {"a title of 40",
       [](MenuDesign& d) {
         d.Menu.Title = std::string(40, 'T');
         SetChoice(d, 1, "One", "", '1', "");
       },
       48},
      {"a prompt of 50", [](MenuDesign& d) { d.Menu.Footer = std::string(50, 'P'); }, 58},
      {"a description left in a slot without a choice",
       [](MenuDesign& d) { SetChoice(d, 4, "", std::string(33, 'd'), ' ', ""); }, 41},
      {"texts of 60 from a file", [](MenuDesign& d) { SetChoice(d, 1, std::string(60, 'x'), "", 'X', ""); }, 68},
  };
  for (const Case& c : cases) {
    MenuDesign design = ClearedDesign();
    c.fill(design);
    CompactMenuDesign(design);
    EXPECT_EQ(design.Menu.Width, c.width) << c.name;
  }
}

// A lone Enter keeps a field as it is. For the hot key this works just when one is stored already;
// on a cleared design the editor goes on waiting, so such a test must supply a real key.
struct ChoiceKeys {
  std::string Text = "\r";
  std::string Description = "\r";
  std::string Execute = "\r";
  std::string HotKey = "\r";
};

testing::ScriptedEdit<MenuDesign> EditChoice(const MenuDesign& design, int i, const ChoiceKeys& keys) {
  // The strings are joined in the order the editor asks: text, description, statement, hot key.
  // Another order would feed keys to the wrong field.
  return testing::EditWithKeys(design, keys.Text + keys.Description + keys.Execute + keys.HotKey,
                               [i](MenuDesign& edited) { EditMenuChoice(edited, i); });
}

TEST(EditMenuChoice, DrawsTheScreenWithTheChoice) {
  MenuDesign design = ClearedDesign();
  SetChoice(design, 4, "Print", "Print it", 'P', "PRINT_IT");
  InstallScriptedConsole();
  // No keys are queued, so the first read throws, after the screen has been drawn. That leaves the
  // untouched picture for the checks below.
  EXPECT_THROW(EditMenuChoice(design, 4), ScriptExhausted);
  EXPECT_EQ(ScreenText(20, 1, 41), "KOVRA V1.2 INDIVIDUAL CHOICE-MENU EDITING");
  EXPECT_EQ(ScreenText(9, 5, 62), "MENU CHOICE:Print" + std::string(45, '_'));
  EXPECT_EQ(ScreenText(9, 7, 62), "DESCRIPTION:Print it" + std::string(42, '_'));
  EXPECT_EQ(ScreenText(9, 9, 42), "EXECUTE    :PRINT_IT" + std::string(22, '_'));
  EXPECT_EQ(ScreenText(9, 11, 13), "HOT KEY    :P");
  EXPECT_EQ(ScreenText(7, 3, 67), "\xC9" + std::string(65, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(7, 13, 67), "\xC8" + std::string(65, '\xCD') + "\xBC");
  // The labels take columns 9 to 20, so the field starts at 21. "Print" fills 21 to 25 in yellow
  // on blue, and the first underscore, at 26, is white on blue.
  EXPECT_EQ(Crt().CellAt(21, 5).Attr, 0x1E);
  EXPECT_EQ(Crt().CellAt(26, 5).Attr, 0x1F);
}

TEST(EditMenuChoice, TextsAndTheStatementItRuns) {
  ChoiceKeys keys;
  keys.Text = "Add Customers\r";
  keys.Description = std::string(51, 'd');  // the 51st character rings and ends
  // The refused statement is asked again as a whole, which is why a second one follows its Enter.
  // No Enter follows the 51 letters, since the overflow has already closed that field.
  keys.Execute = "CALL(1)\rDONE:=TRUE\r";
  keys.HotKey = "a";
  const auto out = EditChoice(ClearedDesign(), 3, keys);
  EXPECT_EQ(out.Edited.Menu.Items[2].str(), "Add Customers");
  EXPECT_EQ(out.Edited.Menu.Descriptions[2].str(), std::string(50, 'd'));
  EXPECT_EQ(out.Edited.ExecuteData[2].str(), "DONE:=TRUE");
  EXPECT_EQ(out.Bells, 3);  // the full description, then ( and )
  EXPECT_EQ(out.KeysLeft, 0u);
}

TEST(EditMenuChoice, HotKeys) {
  struct Case {
    const char* name;
    char stored;
    std::string keys;
    char hotKey;
  };
  const Case cases[] = {
      {"a letter is stored upper case", ' ', "a", 'A'},
      {"Enter keeps the hot key there is", 'B', "\r", 'B'},
      {"Enter is ignored while there is none", ' ', "\r\r7", '7'},
      {"extended keys are ignored", 'B', testing::ExtendedKey(ScanCode::F1) + testing::ExtendedKey(ScanCode::Up) + "q",
       'Q'},
  };
  // KeysLeft matters as much as the stored character: in the case "\r\r7" it shows that both
  // Enters were read and passed over before '7' was taken.
  for (const Case& c : cases) {
    MenuDesign design = ClearedDesign();
    design.Menu.HotKeys[0] = c.stored;
    ChoiceKeys keys;
    keys.HotKey = c.keys;
    const auto out = EditChoice(design, 1, keys);
    EXPECT_EQ(out.Edited.Menu.HotKeys[0], c.hotKey) << c.name;
    EXPECT_EQ(out.KeysLeft, 0u) << c.name;
  }
}

}  // namespace
}  // namespace kovra
