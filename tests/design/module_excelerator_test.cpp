/*
 * Runs the module excelerator on scripted keys and checks its screen, its paging through the
 * modules and what its command keys start. ExceleratorRun holds the design, the fake designers and
 * a count of the calls to mark requirements. Its Keys method queues the script, runs the screen
 * and tells whether X ended it or the keys ran out. The design outlives the run, so a test can
 * look at both the screen and the stored modules afterwards.
 */
#include "design/module_excelerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "design/module_screen.h"
#include "tests/design/design_test_support.h"
#include "tests/support/screen_at_delay.h"

namespace kovra {
namespace {

using testing::BytesOf;
using testing::NewDesign;
using testing::ScreenText;
using testing::SetModule;
using testing::TempFolder;

constexpr std::uint8_t Yellow = 0x1E;  // 14 on 1
constexpr std::uint8_t White = 0x1F;   // 15 on 1

// Stand-in designers that note the module they were started on.
struct FakeDesigners {
  // Entries are added in the order the designers were started, so a test can compare the sequence
  // as well as the modules.
  std::vector<std::string> ran;

  // The entries capture this, so the FakeDesigners object has to stay in place for as long as the
  // table is used. Only the menu and report entries are filled; the others stay empty.
  ModuleDesignerTable Table() {
    ModuleDesignerTable table{};
    DesignerEntry(table, ImageDesigner::MenuBuilder) = [this](DesignBlock&, int m) {
      ran.push_back("menu " + std::to_string(m));
    };
    DesignerEntry(table, ImageDesigner::ReportDesigner) = [this](DesignBlock& design, int m) {
      ran.push_back("report " + std::to_string(m));
      // Writes into the block it was given, so a test can see that the designer works on the
      // caller's design and not on a copy.
      design.ModuleTable.Module(m).Comments[0] = "designed";
    };
    return table;
  }
};

// One design with its helpers. A new object starts at an untouched design, so cases in a loop do
// not see each other's changes.
struct ExceleratorRun {
  DesignBlock design = NewDesign();
  RequirementsBlock requirements{};
  FakeDesigners designers;
  int marked = 0;

  // Runs the excelerator on the keys; true when X ended it.
  bool Keys(const std::function<void(ScriptedBackend&)>& keys, ScriptedBackend& script) {
    // The keys are queued first, because the excelerator reads them as soon as it has drawn its
    // screen.
    keys(script);
    try {
      ModuleExcelerator(
          design, requirements, [this](RequirementsBlock&) { ++marked; }, designers.Table());
      return true;
    } catch (const ScriptExhausted&) {
      // Running out of keys is an expected end: the screen stays as it was when the next key was
      // asked for.
      return false;
    }
  }
  // Installs a fresh console for the run. A test that needs a special backend has to use the form
  // above and pass its own.
  bool Keys(const std::function<void(ScriptedBackend&)>& keys) { return Keys(keys, InstallScriptedConsole()); }
};

// A number below 10 has a blank before it, which std::stoi skips.
int ShownModuleNumber() { return std::stoi(ScreenText(31, 6, 2)); }

TEST(ModuleExcelerator, DrawsTheScreenWithTheCurrentModule) {
  ExceleratorRun run;
  // Ten children with both ends filled, so the expected rows show where the first and the last
  // slot are drawn.
  SetModule(run.design, 1, "MAIN", "Main_Menu", ModuleMenu, {2, 3, 0, 0, 0, 0, 0, 0, 0, 39});
  run.design.ModuleTable.Module(1).Comments[1] = "second note";
  run.Keys([](ScriptedBackend&) {});

  EXPECT_EQ(ScreenText(26, 1, 29), "KOVRA V1.2 MODULE EXCELERATOR");
  EXPECT_EQ(ScreenText(19, 4, 20), "Module File:MAIN____");
  EXPECT_EQ(ScreenText(19, 5, 42), "Module Name:Main_Menu" + std::string(21, '_'));
  EXPECT_EQ(ScreenText(23, 6, 10), "Module # 1");
  EXPECT_EQ(ScreenText(19, 8, 23), "Module Type:Menu       ");
  // The slots run down and then across: even indexes are on row 9 and odd ones on row 10, six
  // columns apart. Children[0] = 2 is at column 35 of row 9, Children[1] = 3 right below it, and
  // Children[9] = 39 at column 59 of row 10.
  EXPECT_EQ(ScreenText(23, 9, 38), "   Children:2_    0_    0_    0_    0_");
  EXPECT_EQ(ScreenText(35, 10, 26), "3_    0_    0_    0_    39");
  EXPECT_EQ(ScreenText(19, 11, 13), "User Data  #1");
  // Comments[i] is on row 12 + i, so the second comment is on row 13.
  EXPECT_EQ(ScreenText(19, 13, 42), "Comments   :second note" + std::string(19, '_'));
  EXPECT_EQ(ScreenText(17, 2, 47), "\xC9" + std::string(45, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(17, 20, 47), "\xC8" + std::string(45, '\xCD') + "\xBC");
  for (int row = 3; row <= 19; ++row) {
    // 0xBA is the double vertical line of code page 437; columns 17 and 63 are the ends of the
    // 47-column frame.
    EXPECT_EQ(Crt().CellAt(17, row).Char, 0xBA) << row;
    EXPECT_EQ(Crt().CellAt(63, row).Char, 0xBA) << row;
  }
  EXPECT_EQ(ScreenText(18, 15, 45), std::string(45, '_'));
  EXPECT_EQ(ScreenText(19, 17, 22), "PgUp = Previous Module");
  EXPECT_EQ(ScreenText(19, 18, 22), "PgDn = Next     Module");
  EXPECT_EQ(ScreenText(19, 19, 22), "[R]  = Mark Usr Rqmnts");
  EXPECT_EQ(ScreenText(44, 17, 17), "[E] = Edit Module");
  EXPECT_EQ(ScreenText(44, 18, 17), "[X] = Exit, Done.");
  EXPECT_EQ(ScreenText(44, 19, 18), "[M] = Module Image");
  // Labels are white and stored values yellow: column 19 starts the label, and column 31 the value
  // after its 12 characters.
  EXPECT_EQ(Crt().CellAt(19, 4).Attr, White);
  EXPECT_EQ(Crt().CellAt(31, 4).Attr, Yellow);
  EXPECT_EQ(Crt().CellAt(59, 10).Attr, Yellow);
}

TEST(ModuleExcelerator, PgUpAndPgDnTurnRoundTheFortyModules) {
  struct Case {
    const char* name;
    std::function<void(ScriptedBackend&)> keys;
    int shown;
  };
  // The second case first reaches module 40 by PgUp from module 1, so a single PgDn then tests the
  // step from the last module to the first.
  const Case cases[] = {
      {"PgUp on module 1 shows module 40", [](ScriptedBackend& s) { s.Extended(ScanCode::PgUp); }, 40},
      {"PgDn on module 40 shows module 1",
       [](ScriptedBackend& s) { s.Extended(ScanCode::PgUp).Extended(ScanCode::PgDn); }, 1},
      {"PgDn twice", [](ScriptedBackend& s) { s.Extended(ScanCode::PgDn).Extended(ScanCode::PgDn); }, 3},
      {"other keys do nothing",
       [](ScriptedBackend& s) { s.Extended(ScanCode::Up).Extended(ScanCode::F1).Text("q7 ").Key(27); }, 1},
  };
  for (const Case& c : cases) {
    ExceleratorRun run;
    // False means the script ran out. For the last case this shows that neither q nor Escape (27)
    // leaves the screen.
    EXPECT_FALSE(run.Keys(c.keys)) << c.name;
    EXPECT_EQ(ShownModuleNumber(), c.shown) << c.name;
  }
}

TEST(ModuleExcelerator, MRunsTheDesignerOfTheModulesType) {
  ExceleratorRun run;
  SetModule(run.design, 1, "MAIN", "M", ModuleMenu);
  SetModule(run.design, 2, "SALES", "S", ModuleReport);
  // The command works in either case: m on module 1, then M on module 2 after PgDn.
  EXPECT_TRUE(run.Keys([](ScriptedBackend& s) { s.Text("m").Extended(ScanCode::PgDn).Text("MX"); }));
  EXPECT_EQ(run.designers.ran, (std::vector<std::string>{"menu 1", "report 2"}));
  EXPECT_EQ(run.design.ModuleTable.Module(2).Comments[0].str(), "designed");
}

TEST(ModuleExcelerator, MOnATypeWithoutADesignerChangesNothing) {
  // Input, Output, Screen Form, Algorithm, and a code no type has.
  for (int type : {1, 2, 3, 5, 9}) {
    ExceleratorRun run;
    SetModule(run.design, 1, "MAIN", "M", static_cast<std::uint8_t>(type));
    // The whole block is compared, so a change to another module would be noticed as well.
    const std::string before = BytesOf(run.design);
    EXPECT_TRUE(run.Keys([](ScriptedBackend& s) { s.Text("MX"); })) << int(type);
    EXPECT_TRUE(run.designers.ran.empty()) << int(type);
    EXPECT_EQ(BytesOf(run.design), before) << int(type);
  }
}

TEST(ModuleExcelerator, MWithoutAFileNameIsRefused) {
  // No SetModule call here, so module 1 has no file name yet.
  ExceleratorRun run;
  // The message is shown only while its delay runs, so the screen has to be looked at during the
  // delay and not after the run.
  testing::ScreenAtDelayBackend& script = testing::InstallScreenAtDelayConsole();
  EXPECT_TRUE(run.Keys([](ScriptedBackend& s) { s.Text("MX"); }, script));
  EXPECT_TRUE(run.designers.ran.empty());
  testing::ExpectRedMessageDuringTheDelay(script, 25, 24, "MUST HAVE A VALID MODULE FILE NAME", 1500);
}

TEST(ModuleExcelerator, RMarksTheRequirementsAndEEditsTheCurrentModule) {
  TempFolder folder;
  ExceleratorRun run;
  // Module 3: file, name, type Input, ten children kept, dictionary 2,
  // comments kept.
  EXPECT_TRUE(run.Keys([](ScriptedBackend& s) {
    // Two PgDn from module 1 lead to module 3, the one that e edits.
    s.Text("r").Extended(ScanCode::PgDn).Extended(ScanCode::PgDn);
    // In the order asked: file, name, a blank that steps the type from Menu to Input and the Enter
    // that takes it, ten Enters for the children, the dictionary, and three for the comments.
    s.Text("ecust\rAdd_Cust\r \r" + std::string(10, '\r') + "2\r\r\r\r").Text("X");
  }));
  EXPECT_EQ(run.marked, 1);
  const ModuleRecord& module = run.design.ModuleTable.Module(3);
  EXPECT_EQ(module.FileName.str(), "CUST");
  EXPECT_EQ(module.ModuleName.str(), "Add_Cust");
  EXPECT_EQ(module.Type, ModuleInput);
  EXPECT_EQ(module.Dictionary, 2);
  EXPECT_EQ(module.Number, 3);
}

// A damaged project file: every value out of its range is shown as far as
// it can be, nothing is read outside the table, and leaving without an
// edit changes no byte.
TEST(ModuleExcelerator, ImpossibleStoredValuesAreShownAndKept) {
  ExceleratorRun run;
  ModuleRecord& module = run.design.ModuleTable.Module(1);
  SetModule(run.design, 1, "MAIN", "M", 200, {41, 255});
  module.Dictionary = 0;
  // Byte 0 of a PString is its length; 255 is more than the file name field can hold.
  module.FileName.Bytes()[0] = 255;
  module.Number = 99;
  const std::string before = BytesOf(run.design);
  EXPECT_TRUE(
      run.Keys([](ScriptedBackend& s) { s.Text("M").Extended(ScanCode::PgUp).Extended(ScanCode::PgDn).Text("X"); }));
  EXPECT_EQ(BytesOf(run.design), before);
  // The number shown is the one stored in the record, not the module's position in the table.
  EXPECT_EQ(ScreenText(31, 6, 2), "99");
  // A type code without a name is shown as blanks over the full 11 columns.
  EXPECT_EQ(ScreenText(31, 8, 11), std::string(11, ' '));
  EXPECT_EQ(ScreenText(35, 9, 2), "41");
  // Children[1] is below Children[0]; its three digits run past the two columns a child has.
  EXPECT_EQ(ScreenText(35, 10, 3), "255");
  EXPECT_EQ(ScreenText(31, 11, 1), "0");
}

}  // namespace
}  // namespace kovra
