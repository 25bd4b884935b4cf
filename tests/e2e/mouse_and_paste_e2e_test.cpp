#include <gtest/gtest.h>

#include <string>

#include "harness/workbench_test.h"

// The mouse and pastes on the workbench, sent as the bytes a terminal sends
// for them in the modes the workbench switches on: SGR mouse reports and
// bracketed pastes.
namespace kovra::e2e {
namespace {

std::string Click(int column, int row) {
  const std::string place = std::to_string(column) + ";" + std::to_string(row);
  return "\x1b[<0;" + place + "M\x1b[<0;" + place + "m";
}
std::string Wheel(bool down) { return std::string("\x1b[<") + (down ? "65" : "64") + ";40;12M"; }
std::string Pasted(const std::string& utf8) { return "\x1b[200~" + utf8 + "\x1b[201~"; }

class MouseAndPaste : public WorkbenchTest {
 protected:
  bool PointerOn(int row) { return terminal.Cp437At(25, row) == 26; }
  bool InVendorMenu() { return See("KOVRA V1.2 VENDOR MENU"); }
  // Main menu, 1 (project management), 2 (a new project), Space: the name field.
  void StartAtTheProjectName() {
    StartAtMainMenu();
    terminal.SendText("12 ");
    ASSERT_TRUE(See("ENTER THE PROJECT NAME:"));
  }
  std::string NameField() { return terminal.TextAt(24, 5, 30); }
};

TEST_F(MouseAndPaste, AClickOnAMenuItemChoosesItAndAClickElsewhereDoesNothing) {
  StartAtMainMenu();
  terminal.Send(Click(5, 12) + Click(70, 10) + Click(25, 22));
  ASSERT_TRUE(Quiet());
  ASSERT_TRUE(InMainMenu());
  EXPECT_TRUE(PointerOn(9));
  terminal.Send(Click(30, 10));  // "2 - Vendor Editor"
  EXPECT_TRUE(InVendorMenu());
}

TEST_F(MouseAndPaste, TheWheelMovesThePointerAsUpAndDown) {
  StartAtMainMenu();
  terminal.Send(Wheel(true));
  ASSERT_TRUE(Until([&] { return PointerOn(10); }));
  terminal.Send(Wheel(true) + Wheel(true) + Wheel(false));
  EXPECT_TRUE(Until([&] { return PointerOn(11); }));
}

TEST_F(MouseAndPaste, AClickOnACentredScreenCountsByTheScreensOwnCells) {
  StartAtMainMenuCentred(30, 100);
  terminal.Send(Click(30, 10));  // the screen's (20, 8): nothing there
  ASSERT_TRUE(Quiet());
  EXPECT_FALSE(terminal.ScreenContains("VENDOR MENU"));
  terminal.Send(Click(40, 12));  // the screen's (30, 10): "2 - Vendor Editor"
  EXPECT_TRUE(InVendorMenu());
}

TEST_F(MouseAndPaste, APasteGoesIntoTheFieldBeingEditedUpToItsFirstLineEnd) {
  StartAtTheProjectName();
  const int bells = terminal.BellCount();
  terminal.Send(Pasted("Pasted Inventory\r\nsecond line"));
  ASSERT_TRUE(Until([&] { return NameField().starts_with("Pasted Inventory_"); }));
  EXPECT_EQ(terminal.BellCount(), bells);
  // The edit goes on: a key typed after the paste follows it.
  terminal.SendText("!");
  ASSERT_TRUE(Until([&] { return NameField().starts_with("Pasted Inventory!_"); }));
  // What does not fit is dropped with one beep.
  terminal.Send(Pasted(" and a name far too long for the field"));
  EXPECT_TRUE(Until([&] { return terminal.BellCount() == bells + 1; }));
  EXPECT_EQ(NameField(), "Pasted Inventory! and a name f");
  terminal.SendText("\r");
  EXPECT_TRUE(See("KOVRA V1.2 PROJECT EDITING MENU"));
}

TEST_F(MouseAndPaste, APasteOutsideAFieldIsIgnored) {
  StartAtMainMenu();
  terminal.Send(Pasted("12 "));
  ASSERT_TRUE(Quiet());
  EXPECT_TRUE(InMainMenu());
  EXPECT_TRUE(PointerOn(9));
  terminal.SendText("2");
  EXPECT_TRUE(InVendorMenu()) << "the keys after the paste are read as keys";
}

TEST_F(MouseAndPaste, ATypedCharacterWithoutACodePage437FormBeeps) {
  StartAtTheProjectName();
  const int bells = terminal.BellCount();
  terminal.SendText("A\u20ac\u2713B");
  ASSERT_TRUE(Until([&] { return NameField().starts_with("AB_"); }));
  EXPECT_EQ(terminal.BellCount(), bells + 2);
}

}  // namespace
}  // namespace kovra::e2e
