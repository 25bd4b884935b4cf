/*
 * Plays scripted keys into the dictionary editor and checks the stored field, the bells and the
 * screen. EditField joins the answers in the order the editor asks for them (name, type, length,
 * decimals, default) and runs one edit in a new design. Which questions are asked depends on the
 * type, so a script must fit the type chosen; keys left over show that a question was not asked.
 * Tests that need other dictionaries filled in build the design themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/scripted_console.h"
#include "design/dictionary_editor.h"
#include "tests/design/design_test_support.h"

namespace kovra {
namespace {

using testing::NewDesign;
using testing::ScreenText;

// The keys of one field edit; "\r" keeps a field. Steps the type does not
// ask for must be left empty.
struct FieldKeys {
  // The defaults suit a STRING or INTEGER field kept as it is. Only a REAL asks for decimals, a
  // BOOLEAN asks for no length, and a record asks for nothing after its type.
  std::string Name = "\r";
  std::string Type = "\r";
  std::string Length = "\r";
  std::string Decimals = "";
  std::string Default = "\r";
};

// Edits the field as row 3 of page 1 of dictionary 1, or where given, on
// the page as the editor shows it.
testing::ScriptedEdit<DictionaryField> EditField(const DictionaryField& start, const FieldKeys& keys,
                                                 int dictionary = 1, int row = 3, int page = 1) {
  return testing::EditWithKeys(
      start, keys.Name + keys.Type + keys.Length + keys.Decimals + keys.Default, [&](DictionaryField& field) {
        DesignBlock design = NewDesign();
        // Pages hold ten fields: row 3 of page 1 is field 3, and row 3 of page 2 is field 13.
        DictionaryField& stored = design.DataDictionary.Field(dictionary, 10 * (page - 1) + row);
        stored = field;
        ShowDictionaryScreen();
        ShowDictionaryPage(design.DataDictionary, dictionary, page);
        EditDictionaryField(row, page, dictionary, design.DataDictionary);
        // The editor changes the field inside `design`, which ends with this lambda, so the result
        // is copied out for EditWithKeys to return.
        field = stored;
      });
}

DictionaryField Field(std::uint8_t type, std::string_view name, int size = 1, int decimals = 0,
                      std::string_view initial = "") {
  // Starts from a new project's field, so whatever is not set below holds its usual value.
  DictionaryField field = NewDesign().DataDictionary.Field(1, 1);
  field.Type = type;
  field.Name = name;
  field.Size = static_cast<std::uint8_t>(size);
  field.Decimals = static_cast<std::uint8_t>(decimals);
  field.InitialValue = initial;
  return field;
}

TEST(EditDictionaryField, NameIsFoldedAndRefusesBadCharacters) {
  FieldKeys keys;
  // The space makes the first entry fail with one bell, and the name is asked for again; the
  // second entry is taken and stored in capitals.
  keys.Name = "cust name\rcust_name\r";
  const auto out = EditField(Field(FieldString, ""), keys);
  EXPECT_EQ(out.Edited.Name.str(), "CUST_NAME");
  EXPECT_EQ(out.Bells, 1);
  EXPECT_EQ(out.KeysLeft, 0u);
  // Row 3 of the page stands on screen row 8. The name is filled up to its 20 columns with
  // underscores, here 9 letters and 11 underscores.
  EXPECT_EQ(ScreenText(5, 8, 20), "CUST_NAME" + std::string(11, '_'));
}

// Six keys other than Enter in dictionary 1, from STRING: USR_DATA1 is
// passed over.
TEST(EditDictionaryField, TheTypeGoesRoundWithoutTheDictionarysOwnRecord) {
  struct Case {
    int dictionary;
    std::string keys;
    std::uint8_t type;
  };
  // In dictionary 1 the round is STRING, INTEGER, REAL, BOOLEAN, USR_DATA2, USR_DATA3, so six keys
  // lead back to STRING. Dictionary 3 has a round of six as well, and a seventh key gives INTEGER.
  const Case cases[] = {
      {1, "x\r", FieldInteger},
      {1, "xxx\r", FieldBoolean},
      {1, "xxxx\r", FieldRecordOfDictionary2},
      {1, "xxxxxx\r", FieldString},
      {2, "xxxx\r", FieldRecordOfDictionary1},
      {2, "xxxxx\r", FieldRecordOfDictionary3},
      {3, "xxxxxx\r", FieldString},
      {3, "xxxxxxx\r", FieldInteger},
  };
  for (const Case& c : cases) {
    FieldKeys keys;
    keys.Type = c.keys;
    // The record types have the highest codes of the types used here, so one comparison finds
    // them.
    const bool record = c.type >= FieldRecordOfDictionary1;
    keys.Length = c.type == FieldBoolean || record ? "" : "\r";
    keys.Default = record ? "" : "\r";
    const auto out = EditField(Field(FieldString, "F"), keys, c.dictionary);
    EXPECT_EQ(out.Edited.Type, c.type) << c.dictionary << " " << c.keys;
    EXPECT_EQ(out.KeysLeft, 0u) << c.dictionary << " " << c.keys;
  }
}

// Dictionary 1 holds 2 and 2 holds 3: a field of 3 cannot become a record
// of 1 or 2, and a field of 2 cannot become a record of 1, since each would
// make a dictionary hold itself; a field without a name holds nothing.
TEST(EditDictionaryField, TheTypeGoesRoundWithoutRecordsThatWouldHoldTheDictionaryItself) {
  struct Case {
    const char* name;
    int dictionary;
    std::string keys;
    std::uint8_t type;
    bool namedLinks = true;
  };
  // With all three record types passed over, dictionary 3 has a round of four, and "xxxx" ends on
  // STRING where it started. Without names on the links the same keys reach USR_DATA1.
  const Case cases[] = {
      {"3 passes over 1, 2 and itself", 3, "xxxx\r", FieldString},
      {"2 passes over 1 and itself", 2, "xxxx\r", FieldRecordOfDictionary3},
      {"unnamed fields hold nothing", 3, "xxxx\r", FieldRecordOfDictionary1, false},
      {"a stored type that closes the ring is not taken", 3, "\rx\r", FieldString},
  };
  for (const Case& c : cases) {
    DesignBlock design = NewDesign();
    // The links are in field 1 and the edit is in field 3, so the edit leaves the chain from 1 to
    // 2 to 3 as it is.
    design.DataDictionary.Field(1, 1) = Field(FieldRecordOfDictionary2, c.namedLinks ? "TWO" : "");
    design.DataDictionary.Field(2, 1) = Field(FieldRecordOfDictionary3, c.namedLinks ? "THREE" : "");
    DictionaryField& edited = design.DataDictionary.Field(c.dictionary, 3);
    // Only the last case begins with Enter. Its field already has the refused type: Enter does not
    // take it, "x" moves on past the other two records to STRING, and the second Enter takes that.
    const bool startsAsRing = c.keys.starts_with('\r');
    edited = Field(startsAsRing ? FieldRecordOfDictionary1 : FieldString, "F");
    const bool record = c.type >= FieldRecordOfDictionary1;
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text("\r").Text(c.keys).Text(record ? "" : "\r\r");
    ShowDictionaryScreen();
    ShowDictionaryPage(design.DataDictionary, c.dictionary, 1);
    EditDictionaryField(3, 1, c.dictionary, design.DataDictionary);
    EXPECT_EQ(edited.Type, c.type) << c.name;
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
  }
}

TEST(EditDictionaryField, LengthEntries) {
  struct Case {
    const char* typed;
    int stored;
  };
  // The field starts with length 7, which Enter keeps. Lengths 1 to 50 are stored; 0, 51, a word
  // or a blank give 1, and "-9" is stored as 9.
  for (const Case& c : {Case{"\r", 7}, Case{"50\r", 50}, Case{"1\r", 1}, Case{"0\r", 1}, Case{"51\r", 1},
                        Case{"ab\r", 1}, Case{" \r", 1}, Case{"-9\r", 9}}) {
    FieldKeys keys;
    keys.Length = c.typed;
    EXPECT_EQ(EditField(Field(FieldString, "F", 7), keys).Edited.Size, c.stored) << c.typed;
  }
}

TEST(EditDictionaryField, DecimalsOfARealAndOfOtherTypes) {
  struct Case {
    const char* name;
    std::uint8_t type;
    std::string typeKeys;
    std::string decimalKeys;
    int stored;
  };
  // Decimals run from 0 to 10, and anything else typed gives 1. In the last case four keys lead
  // from REAL through BOOLEAN and two records to STRING, which asks for no decimals and sets the
  // old 2 to 0.
  const Case cases[] = {
      {"Enter keeps", FieldReal, "\r", "\r", 2},      {"0 is stored", FieldReal, "\r", "0\r", 0},
      {"10 is stored", FieldReal, "\r", "10\r", 10},  {"11 stores 1", FieldReal, "\r", "11\r", 1},
      {"a word stores 1", FieldReal, "\r", "x\r", 1}, {"REAL changed to STRING", FieldReal, "xxxx\r", "", 0},
  };
  for (const Case& c : cases) {
    FieldKeys keys;
    keys.Type = c.typeKeys;
    keys.Decimals = c.decimalKeys;
    const auto out = EditField(Field(c.type, "AMOUNT", 8, 2), keys);
    EXPECT_EQ(out.Edited.Decimals, c.stored) << c.name;
    EXPECT_EQ(out.KeysLeft, 0u) << c.name;
  }
}

TEST(EditDictionaryField, DefaultValues) {
  struct Case {
    std::uint8_t type;
    const char* typed;
    const char* stored;
  };
  // A BOOLEAN stores TRUE only for that word, in capitals or not, and FALSE for other entries.
  // Text is stored in capitals. Enter keeps the old value unchecked, even "OLD" in an INTEGER.
  const Case cases[] = {
      {FieldBoolean, "yes\r", "FALSE"}, {FieldBoolean, "true\r", "TRUE"}, {FieldBoolean, "False\r", "FALSE"},
      {FieldBoolean, " \r", "FALSE"},   {FieldString, "none\r", "NONE"},  {FieldInteger, "\r", "OLD"},
  };
  for (const Case& c : cases) {
    FieldKeys keys;
    keys.Length = c.type == FieldBoolean ? "" : "\r";
    keys.Default = c.typed;
    const auto out = EditField(Field(c.type, "F", 1, 0, "OLD"), keys);
    EXPECT_EQ(out.Edited.InitialValue.str(), c.stored) << c.typed;
    EXPECT_EQ(out.KeysLeft, 0u) << c.typed;
  }
}

// A record-typed field asks nothing after its type and keeps the rest.
TEST(EditDictionaryField, ARecordFieldKeepsLengthDecimalsAndDefault) {
  FieldKeys keys;
  keys.Length = "";
  keys.Default = "";
  // Length 9, 4 decimals and "KEEP" differ from the defaults of Field, so a reset would show.
  const auto out = EditField(Field(FieldRecordOfDictionary2, "ADDR", 9, 4, "KEEP"), keys);
  EXPECT_EQ(out.Edited.Type, FieldRecordOfDictionary2);
  EXPECT_EQ(out.Edited.Size, 9);
  EXPECT_EQ(out.Edited.Decimals, 4);
  EXPECT_EQ(out.Edited.InitialValue.str(), "KEEP");
  EXPECT_EQ(out.KeysLeft, 0u);
}

// Codes no type has, from a damaged file, are shown as blanks and kept on
// Enter; the dictionary's own record type is not taken.
TEST(EditDictionaryField, ImpossibleTypes) {
  for (int stored : {0, 8, 255}) {
    FieldKeys keys;
    keys.Length = "";
    // Length 200 and 99 decimals are beyond what can be typed, and they stay because neither is
    // asked for. The default is still asked for, and its Enter must be read.
    const auto out = EditField(Field(static_cast<std::uint8_t>(stored), "F", 200, 99), keys);
    EXPECT_EQ(out.Edited.Type, stored);
    EXPECT_EQ(out.Edited.Size, 200);
    EXPECT_EQ(out.Edited.Decimals, 99);
    EXPECT_EQ(out.KeysLeft, 0u);
  }
  FieldKeys keys;
  keys.Type = "\rx\r";  // Enter on USR_DATA1 in dictionary 1 does nothing
  keys.Length = "";
  keys.Default = "";
  const auto out = EditField(Field(FieldRecordOfDictionary1, "SELF"), keys);
  EXPECT_EQ(out.Edited.Type, FieldRecordOfDictionary2);
  EXPECT_EQ(out.KeysLeft, 0u);
}

TEST(ShowDictionaryPage, DrawsTheScreenAndThePage) {
  InstallScriptedConsole();
  DesignBlock design = NewDesign();
  // Field 13 is row 3 of page 2, so it is drawn on screen row 8, while row 1 of the page is on
  // screen row 6.
  design.DataDictionary.Field(2, 13) = Field(FieldReal, "BALANCE", 10, 2, "0.00");
  ShowDictionaryScreen();
  ShowDictionaryPage(design.DataDictionary, 2, 2);
  EXPECT_EQ(ScreenText(26, 2, 29), "KOVRA V1.2 DICTIONARY EDITING");
  EXPECT_EQ(ScreenText(23, 3, 34), " USRDATA (DICTIONARY) # 2  PAGE #2");
  EXPECT_EQ(testing::TrimmedRow(4),
            "\xBA   FIELD NAME             TYPE       LENGTH   DECIMALS  DEFAULT VALUE        \xBA");
  EXPECT_EQ(ScreenText(2, 5, 77), std::string(77, '='));
  EXPECT_EQ(ScreenText(5, 8, 65), "BALANCE_____________   REAL       10       2_        0.00________");
  EXPECT_EQ(ScreenText(5, 6, 65), "____________________   STRING     1_       0_        ____________");
  EXPECT_EQ(ScreenText(2, 17, 77), std::string(77, '_'));
  EXPECT_EQ(ScreenText(32, 19, 16), "EDITING COMMANDS");
  EXPECT_EQ(ScreenText(4, 22, 24), "[E]  = Edit Current Area");
  EXPECT_EQ(ScreenText(56, 22, 17), "[X]  = Exit, Done");
  EXPECT_EQ(ScreenText(32, 21, 17), "[F2] = Chg. Dict.");
  // Column 5 holds the "B" of BALANCE and column 12 the first underscore after its 7 letters: the
  // text is yellow on blue, the filling white on blue.
  EXPECT_EQ(Crt().CellAt(5, 8).Attr, 0x1E);
  EXPECT_EQ(Crt().CellAt(12, 8).Attr, 0x1F);
  EXPECT_EQ(ScreenText(1, 23, 79), "\xC8" + std::string(77, '\xCD') + "\xBC");
}

}  // namespace
}  // namespace kovra
