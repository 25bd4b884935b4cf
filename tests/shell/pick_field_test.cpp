/*
 * Checks picking a data dictionary field from the keyboard: Space steps through the named fields,
 * and Enter accepts one or goes down into a record's dictionary. The picker's path, row and
 * dictionary number are both the starting point and the result, so each test reads them back after
 * the run.
 */
#include "shell/pick_field.h"

#include <gtest/gtest.h>

#include "common/scripted_console.h"
#include "project/data_dictionary.h"

namespace kovra {
namespace {

struct Picker {
  DataDictionary dictionary{};
  PString<80> path;
  std::uint8_t row = 20;
  std::uint8_t dict = 1;

  void Name(int d, int field, const char* name, std::uint8_t type = 1) {
    dictionary.Field(d, field).Name = name;
    dictionary.Field(d, field).Type = type;
  }
  void Run() { PickDictionaryField(path, row, dict, dictionary); }
};

TEST(PickDictionaryField, EmptyDictionaryGivesNothingAfterTheFirstSpace) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text(" ");
  Picker p;
  Crt().WriteAt(1, 25, "old prompt");
  p.Run();
  EXPECT_EQ(p.row, 0);
  EXPECT_EQ(p.dict, 0);
  EXPECT_EQ(script.KeysLeft(), 0u);
  // With nothing to pick the prompt stays on row 25, whereas accepting a field clears that row.
  EXPECT_EQ(Crt().RowText(25).substr(0, 55), "PRESS [SPACE] TO TOGGLE FIELD. [RETURN] ACCEPTS. FIELD=");
}

TEST(PickDictionaryField, SpaceStepsToNamedFieldsAndWraps) {
  InstallScriptedConsole().Text("   ").Enter();
  Picker p;
  p.Name(1, 3, "CUSTNO");
  p.Name(1, 7, "CUSTNAME");
  p.Run();  // 20 -> 3 -> 7 -> 3
  EXPECT_EQ(p.path.str(), "CUSTNO");
  EXPECT_EQ(p.row, 3);
  EXPECT_EQ(p.dict, 1);
  EXPECT_EQ(Crt().RowText(25), std::string(80, ' '));  // row 25 cleared
}

TEST(PickDictionaryField, RecordFieldDescendsIntoItsDictionary) {
  // In dictionary 2 the two Spaces reach field 1 and then field 5. Had the search gone on from row
  // 2, they would reach 5 first and end on STREET.
  InstallScriptedConsole().Text(" ").Enter().Text("  ").Enter();
  Picker p;
  p.Name(1, 2, "ADDRESS", 6);  // a record of dictionary 2
  p.Name(2, 1, "STREET");
  p.Name(2, 5, "CITY");
  p.Run();
  EXPECT_EQ(p.path.str(), "ADDRESS.CITY");
  EXPECT_EQ(p.row, 5);
  EXPECT_EQ(p.dict, 2);
}

TEST(PickDictionaryField, OtherKeysRedrawAndWait) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("x").Extended(72).Text(" ").Enter();
  Picker p;
  p.Name(1, 1, "A");
  p.Run();
  EXPECT_EQ(p.path.str(), "A");
  EXPECT_EQ(script.KeysLeft(), 0u);
}

TEST(PickDictionaryField, PathIsCutToEightyCharacters) {
  // A dot joins the names, so the path grows to 20, 41 and 62 characters; the fourth name would
  // make 83 and is cut at 80.
  InstallScriptedConsole().Text(" ").Enter().Text(" ").Enter().Text(" ").Enter().Text(" ").Enter().Text(" ").Enter();
  Picker p;
  p.Name(1, 1, "AAAAAAAAAAAAAAAAAAAA", 5);  // a record of its own dictionary: each Enter goes deeper
  EXPECT_THROW(p.Run(), ScriptExhausted);   // still picking: a record of itself never ends
  EXPECT_EQ(p.path.Length(), 80u);
}

}  // namespace
}  // namespace kovra
