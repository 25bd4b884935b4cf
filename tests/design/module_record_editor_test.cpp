/*
 * Takes one module record at a time through the editor with scripted keys and checks the stored
 * fields, the bells and the keys left over. Entry holds the keys for each step, and Edit joins
 * them in the order the editor asks: file, name, type, children, dictionary, comments. Which steps
 * are asked depends on the module's type, its number and the token file on disk, so a test has to
 * leave out the keys of a skipped step or they would land in the next field. File names are looked
 * up without a path, which is why the tests begin with a TempFolder.
 */
#include "design/module_record_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scripted_console.h"
#include "tests/design/design_test_support.h"
#include "tests/support/screen_at_delay.h"

namespace kovra {
namespace {

using testing::BytesOf;
using testing::NewDesign;
using testing::ReadFileBytes;
using testing::ScreenText;
using testing::SetModule;
using testing::TempFolder;
using testing::WriteFileBytes;

// The keys of one pass through the editor, field by field; "\r" keeps a
// field. Steps the module does not ask for must be left empty.
struct Entry {
  // Here Enter keeps the stored file name, while a blank and Enter empties it.
  std::string File = "\r";
  std::string Name = "\r";
  std::string Type = "\r";
  // One Enter for each of the ten child slots. Screen forms and reports skip this step, so their
  // tests set it to an empty string.
  std::string Children = std::string(10, '\r');
  std::string Dictionary = "";  // not asked for menus
  std::string Comments = "\r\r\r";
};

// Passes an empty ModuleTable, so no other module can hold the typed file name; a refusal in tests
// using this helper comes from files on disk or from bad characters.
testing::ScriptedEdit<ModuleRecord> Edit(const ModuleRecord& module, int m, const Entry& entry) {
  return testing::EditWithKeys(
      module, entry.File + entry.Name + entry.Type + entry.Children + entry.Dictionary + entry.Comments,
      [m](ModuleRecord& edited) { EditModuleRecord(edited, m, ModuleTable{}); });
}

// The record is taken from a new design, so it carries its number and the starting values of a
// real module, and is returned as a copy.
ModuleRecord Module(int m, std::string_view file = "", std::uint8_t type = ModuleMenu) {
  DesignBlock design = NewDesign();
  SetModule(design, m, file, "", type);
  return design.ModuleTable.Module(m);
}

TEST(EditModuleRecord, FileNameRules) {
  struct Case {
    const char* name;
    const char* keys;
    const char* stored;
    int bells;
  };
  // In the third case the blank and the dash ring once each, giving two bells. A name refused
  // because of a file on disk rings none, so the bell count tells the two kinds of refusal apart.
  const Case cases[] = {
      {"folded to upper case", "main\r", "MAIN", 0},
      {"a bad character rings once and is asked again", "A-B\rAB\r", "AB", 1},
      {"each bad character rings", "a b-\rAB_9\r", "AB_9", 2},
      {"a name taken by another module's token file is refused silently", "OTHER\rMINE\r", "MINE", 0},
      {"and so is the name of a generated unit", "UNIT\rmine\r", "MINE", 0},
      {"an empty name is accepted", " \r", "", 0},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    // A .TKN file blocks a name and so does a .PAS file. The module itself is called OLD, so
    // neither file is its own.
    WriteFileBytes("OTHER.TKN", "x");
    WriteFileBytes("UNIT.PAS", "x");
    Entry entry;
    entry.File = c.keys;
    const auto out = Edit(Module(2, "OLD"), 2, entry);
    EXPECT_EQ(out.Edited.FileName.str(), c.stored) << c.name;
    EXPECT_EQ(out.Bells, c.bells) << c.name;
    EXPECT_EQ(out.KeysLeft, 0u) << c.name;
  }
}

// Two modules on one Module File would write one token file and one unit
// over each other's design: the name another module uses is refused with
// the bell, before any token file exists; the module's own name stays its.
TEST(EditModuleRecord, AModuleFileAnotherModuleUsesIsRefused) {
  TempFolder folder;
  DesignBlock design = NewDesign();
  // Only the table knows the name DUP; the folder stays empty, so the refusal cannot come from a
  // file.
  SetModule(design, 32, "DUP", "", ModuleScreenForm);
  // Does what Edit does, but passes the real table and takes the module from it.
  const auto edit = [&](int m, const char* keys) {
    Entry entry;
    entry.File = keys;
    const ModuleRecord module = design.ModuleTable.Module(m);
    return testing::EditWithKeys(
        module, entry.File + entry.Name + entry.Type + entry.Children + entry.Dictionary + entry.Comments,
        [&](ModuleRecord& edited) { EditModuleRecord(edited, m, design.ModuleTable); });
  };
  // The name typed in lower case still collides, so it is folded to upper case before it is
  // compared.
  const auto taken = edit(33, "dup\rDUP2\r");
  EXPECT_EQ(taken.Edited.FileName.str(), "DUP2");
  EXPECT_EQ(taken.Bells, 1);
  EXPECT_EQ(taken.KeysLeft, 0u);
  // Module 32 is a screen form: it skips the children and asks for a dictionary, so some of the
  // Enters scripted here are never read. That is why only the name and the bells are checked.
  const auto own = edit(32, "\r");
  EXPECT_EQ(own.Edited.FileName.str(), "DUP");
  EXPECT_EQ(own.Bells, 0);
}

TEST(EditModuleRecord, RenamingMovesTheTokenFile) {
  TempFolder folder;
  WriteFileBytes("MAIN.TKN", "the design");
  Entry entry;
  entry.File = "menu1\r";
  entry.Type = "";  // a module with a token file keeps its type
  const auto out = Edit(Module(2, "MAIN"), 2, entry);
  EXPECT_EQ(out.Edited.FileName.str(), "MENU1");
  EXPECT_EQ(out.KeysLeft, 0u);
  // Both halves of the move matter: an old file left behind would go on blocking the name MAIN for
  // other modules.
  EXPECT_FALSE(std::filesystem::exists("MAIN.TKN"));
  EXPECT_EQ(ReadFileBytes("MENU1.TKN"), "the design");
}

TEST(EditModuleRecord, RenamingOntoAGeneratedUnitIsRefused) {
  TempFolder folder;
  WriteFileBytes("MAIN.TKN", "the design");
  WriteFileBytes("MENU1.PAS", "unit");
  Entry entry;
  // MENU1 is turned down because of MENU1.PAS, and the field is asked again. MAIN.TKN exists as
  // well, but MAIN is the module's own name and is accepted.
  entry.File = "MENU1\rMAIN\r";
  entry.Type = "";
  const auto out = Edit(Module(2, "MAIN"), 2, entry);
  EXPECT_EQ(out.Edited.FileName.str(), "MAIN");
  EXPECT_EQ(out.KeysLeft, 0u);
  EXPECT_EQ(ReadFileBytes("MAIN.TKN"), "the design");
}

// A module without a token file keeps its own name, even when a unit was
// generated under it.
TEST(EditModuleRecord, TheModulesOwnNameIsNoCollision) {
  TempFolder folder;
  WriteFileBytes("MAIN.PAS", "unit");
  // Enter alone offers MAIN again while MAIN.PAS exists. With no token file the type is still
  // asked, which the default Entry answers.
  const auto out = Edit(Module(2, "MAIN"), 2, Entry{});
  EXPECT_EQ(out.Edited.FileName.str(), "MAIN");
  EXPECT_EQ(out.KeysLeft, 0u);
}

TEST(EditModuleRecord, ModuleNameKeepsItsCaseAndRefusesBadCharacters) {
  TempFolder folder;
  Entry entry;
  // The blank rings and the whole name is asked again. The second try shows that an underscore and
  // a digit are allowed and that lower case is kept.
  entry.Name = "Add Cust\rAdd_Cust2\r";
  const auto out = Edit(Module(2, "ADD"), 2, entry);
  EXPECT_EQ(out.Edited.ModuleName.str(), "Add_Cust2");
  EXPECT_EQ(out.Bells, 1);
  EXPECT_EQ(out.KeysLeft, 0u);
}

TEST(EditModuleRecord, TypeSteps) {
  struct Case {
    const char* name;
    int m;
    bool tokenFile;
    std::string typeKeys;
    std::uint8_t type;
    std::string dictionaryKeys;  // asked for every type but Menu
  };
  // Each key but Enter moves one type on, whatever the key is. From Menu, three keys pass Input
  // and Output and stop at Screen Form; six keys go through all six types and end at Menu again.
  // Module 1 and a module with a token file are not asked at all, so their key strings are empty.
  const Case cases[] = {
      {"any key but Enter moves on", 2, false, "xx \r", ModuleScreenForm, "\r"},
      {"Algorithm turns round to Menu", 2, false, "123456\r", ModuleMenu, ""},
      {"module 1 stays a menu", 1, false, "", ModuleMenu, ""},
      {"a module with a token file keeps its type", 2, true, "", ModuleMenu, ""},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    if (c.tokenFile) WriteFileBytes("MOD.TKN", "x");
    Entry entry;
    entry.Type = c.typeKeys;
    entry.Dictionary = c.dictionaryKeys;
    // A screen form has no children to ask for, so the ten Enters would run on into later fields.
    if (c.type == ModuleScreenForm) entry.Children = "";
    const auto out = Edit(Module(c.m, "MOD"), c.m, entry);
    EXPECT_EQ(out.Edited.Type, c.type) << c.name;
    EXPECT_EQ(out.KeysLeft, 0u) << c.name;
  }
}

TEST(EditModuleRecord, ChildEntries) {
  struct Case {
    const char* name;
    const char* typed;
    std::uint8_t stored;
  };
  // Children 2 to 39 are stored. Other numbers and words give 0, an empty slot, and input of
  // nothing but a blank counts as no input.
  const Case cases[] = {
      {"2 is the first child allowed", "2\r", 2},
      {"39 is the last", "39\r", 39},
      {"1 is the root", "1\r", 0},
      {"40 is never called", "40\r", 0},
      {"0 empties the slot", "0\r", 0},
      {"a word empties it", "ab\r", 0},
      {"the sign is dropped", "-7\r", 7},
      {"Enter alone keeps the child", "\r", 12},
      {"a blank alone keeps it too", " \r", 12},
      {"two characters end the field", "125", 12},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    ModuleRecord module = Module(2, "MOD");
    // 12 is not typed in any case, so a kept child, an emptied slot and a new number all look
    // different.
    module.Children[4] = 12;
    Entry entry;
    // Four Enters pass slots 0 to 3 and five pass slots 5 to 9. For "125" the third character
    // already answers slot 5, so one Enter moves on into the comments and a key is left over at
    // the end.
    entry.Children = std::string(4, '\r') + c.typed + std::string(5, '\r');
    const auto out = Edit(module, 2, entry);
    // "125": the third character rings, ends the field and counts as
    // the next field's Enter; 12 stays.
    EXPECT_EQ(out.Edited.Children[4], c.stored) << c.name;
  }
}

TEST(EditModuleRecord, TheSameChildTwiceIsRefusedAndAllTenAreAskedAgain) {
  TempFolder folder;
  Entry entry;
  // In the first round 7 is typed twice, and the refusal comes only after the eight remaining
  // slots. In the second, Enter keeps the first 7, 3 replaces the other, and eight Enters pass the
  // rest. The empty slots all hold 0 and do not count as the same child.
  entry.Children = "7\r7\r" + std::string(8, '\r') + "\r3\r" + std::string(8, '\r');
  const auto out = Edit(Module(2, "MOD"), 2, entry);
  EXPECT_EQ(out.Edited.Children[0], 7);
  EXPECT_EQ(out.Edited.Children[1], 3);
  EXPECT_EQ(out.Bells, 1);
  EXPECT_EQ(out.DelayedMs, 1500);
  EXPECT_EQ(out.KeysLeft, 0u);
  EXPECT_EQ(testing::TrimmedRow(24), "");  // the message is gone again
}

TEST(EditModuleRecord, TheDuplicateMessage) {
  TempFolder folder;
  testing::ScreenAtDelayBackend& script = testing::InstallScreenAtDelayConsole();
  // Three Enters pass file, name and type. After the ten child entries the message appears, and
  // the editor then asks for the first child again with no keys left, which ends the run.
  script.Text("\r\r\r").Text("4\r4\r" + std::string(8, '\r'));
  ModuleRecord module = Module(2, "MOD");
  EXPECT_THROW(EditModuleRecord(module, 2, ModuleTable{}), ScriptExhausted);
  testing::ExpectRedMessageDuringTheDelay(script, 20, 24, "Cannot produce the same two children.", 1500);
}

TEST(EditModuleRecord, ScreenFormsAndReportsHaveNoChildrenMenusNoDictionary) {
  struct Case {
    std::uint8_t type;
    bool children;
    bool dictionary;
  };
  for (const Case& c :
       {Case{ModuleMenu, true, false}, Case{ModuleInput, true, true}, Case{ModuleScreenForm, false, true},
        Case{ModuleReport, false, true}, Case{ModuleAlgorithm, true, true}}) {
    TempFolder folder;
    WriteFileBytes("MOD.TKN", "x");  // the type stays as it is
    Entry entry;
    entry.Type = "";
    // Typing a value and not only Enter shows whether the step was really asked: 5 is stored for
    // the types with children, and the slot stays 0 for the others.
    entry.Children = c.children ? "5\r" + std::string(9, '\r') : "";
    entry.Dictionary = c.dictionary ? "2\r" : "";
    const auto out = Edit(Module(3, "MOD", c.type), 3, entry);
    EXPECT_EQ(out.Edited.Children[0], c.children ? 5 : 0) << int(c.type);
    // 1 is the dictionary number a module starts with, so it remains where the step is skipped.
    EXPECT_EQ(out.Edited.Dictionary, c.dictionary ? 2 : 1) << int(c.type);
    EXPECT_EQ(out.KeysLeft, 0u) << int(c.type);
  }
}

TEST(EditModuleRecord, DictionaryNumberEntries) {
  struct Case {
    const char* typed;
    std::uint8_t stored;
  };
  for (const Case& c :
       {Case{"3\r", 3}, Case{"1\r", 1}, Case{"\r", 2}, Case{"0\r", 1}, Case{"9\r", 1}, Case{"x\r", 1}}) {
    TempFolder folder;
    WriteFileBytes("MOD.TKN", "x");
    ModuleRecord module = Module(3, "MOD", ModuleInput);
    // Starting from 2 separates the outcomes: Enter keeps 2, while 0, 9 and a word all fall back
    // to 1.
    module.Dictionary = 2;
    Entry entry;
    entry.Type = "";
    entry.Dictionary = c.typed;
    EXPECT_EQ(Edit(module, 3, entry).Edited.Dictionary, c.stored) << c.typed;
  }
}

TEST(EditModuleRecord, Comments) {
  TempFolder folder;
  ModuleRecord module = Module(2, "MOD");
  module.Comments[1] = "keep me";
  Entry entry;
  // The second comment is passed with Enter and stays. The third is given 31 characters for a
  // field of 30 with no Enter after them; the last one is not stored.
  entry.Comments = "First note\r\r" + std::string(31, 'c');
  const auto out = Edit(module, 2, entry);
  EXPECT_EQ(out.Edited.Comments[0].str(), "First note");
  EXPECT_EQ(out.Edited.Comments[1].str(), "keep me");
  EXPECT_EQ(out.Edited.Comments[2].str(), std::string(30, 'c'));
}

// Values a damaged project file may hold, passed through with Enter alone:
// not a byte of the record changes.
TEST(EditModuleRecord, ImpossibleValuesStayAsStoredUntilChanged) {
  TempFolder folder;
  ModuleRecord module = Module(2, "MOD");
  module.Type = 9;
  module.Children[0] = 41;
  module.Children[3] = 255;
  module.Dictionary = 0;
  module.ModuleName = std::string(30, 'N');
  // The field is filled first and its length byte overwritten afterwards, because assigning the
  // text sets that byte.
  module.ModuleName.Bytes()[0] = 200;  // length byte above the field
  for (PString<30>& comment : module.Comments) comment = "note";
  const std::string before = BytesOf(module);
  Entry entry;
  // Type 9 is treated as one that is not Menu, Screen Form or Report, so both the children and the
  // dictionary are asked.
  entry.Dictionary = "\r";
  const auto out = Edit(module, 2, entry);
  EXPECT_EQ(BytesOf(out.Edited), before);
  EXPECT_EQ(out.KeysLeft, 0u);
}

}  // namespace
}  // namespace kovra
