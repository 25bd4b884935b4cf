/*
 * Drives the project design menu with scripted keys and checks the screen, the design-done flag
 * and the report files it leaves. DesignRun holds the blocks the menu works on; its Keys installs
 * a fresh scripted console and then runs the menu to its end, so a test sets the flag and the
 * modules first and looks at the results afterwards. A script without a key that leaves ends in
 * ScriptExhausted, which the drawing test uses to look at the menu still on the screen.
 */
#include "design/design_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scripted_console.h"
#include "tests/design/design_test_support.h"

namespace kovra {
namespace {

using testing::NewDesign;
using testing::ReadFileBytes;
using testing::ScreenText;
using testing::TempFolder;

struct DesignRun {
  DesignBlock design = NewDesign();
  RequirementsBlock requirements{};
  Bool8 designDone;
  int marked = 0;

  void Keys(std::string_view keys) {
    InstallScriptedConsole().Text(keys);
    DesignMenu(design, requirements, designDone, [this](RequirementsBlock&) { ++marked; });
  }
};

TEST(DesignMenu, TheClosingQuestionSetsOrClearsTheDesignFlag) {
  struct Case {
    const char* keys;
    bool before;
    bool after;
  };
  // The first key leaves the menu, the second answers the design question and the third the
  // documentation one. Enter on the first question counts as no, so "Q\rn" clears a flag that was
  // true.
  for (const Case& c :
       {Case{"Qyn", false, true}, Case{"qYn", true, true}, Case{"Qnn", true, false}, Case{"Q\rn", true, false}}) {
    TempFolder folder;
    DesignRun run;
    run.designDone = c.before;
    run.Keys(c.keys);
    EXPECT_EQ(bool(run.designDone), c.after) << c.keys;
    EXPECT_FALSE(std::filesystem::exists("MODULE.REP")) << c.keys;
  }
}

TEST(DesignMenu, LeavingAsksBothQuestionsAndYWritesModuleRep) {
  TempFolder folder;
  DesignRun run;
  testing::SetModule(run.design, 1, "MAIN", "Main_Menu", ModuleMenu);
  run.Keys(
      "\x1b"
      "ny");  // Escape chooses the way out
  EXPECT_EQ(ScreenText(20, 12, 33), "Is the Design Phase Done (Y/N) ?N");
  EXPECT_EQ(ScreenText(20, 14, 38), "Generate Module Documentation (Y/N) ?Y");
  EXPECT_EQ(Crt().CellAt(20, 12).Attr, 0x1E);
  EXPECT_FALSE(run.designDone);
  EXPECT_NE(ReadFileBytes("MODULE.REP").find("Module # 1 File Name:    MAIN.TKN\r\n"), std::string::npos);
}

TEST(DesignMenu, ItemsReachTheDictionariesTheModulesAndTheTree) {
  TempFolder folder;
  DesignRun run;
  // The dictionary menu and back; the excelerator's R and back; the tree
  // on the screen and back; then out.
  run.Keys(
      "1Q"
      "2rX"
      "3sx"
      "Qnn");
  EXPECT_EQ(run.marked, 1);
  EXPECT_FALSE(std::filesystem::exists("VTOC.REP"));
}

TEST(DesignMenu, DrawsTheProjectDesignMenu) {
  TempFolder folder;
  DesignRun run;
  EXPECT_THROW(run.Keys(""), ScriptExhausted);
  EXPECT_EQ(ScreenText(26, 6, 30), "KOVRA V1.2 PROJECT DESIGN MENU");
  EXPECT_EQ(ScreenText(23, 9, 20), "1 \x1A Build Dictionary");
  EXPECT_EQ(ScreenText(23, 13, 20), "Q - Quit to Previous");
}

}  // namespace
}  // namespace kovra
