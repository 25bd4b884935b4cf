/*
 * Applies small changes to a correct design and compares the whole list of problems the checks
 * report, wording and order included. The first table of cases changes the fixture's dictionaries
 * and module table before DesignProblems reads them. The second writes the token file of one
 * module, loads the model and asks TokenFileProblems about that module alone. Both start from
 * SmallDesign, so its module numbers and field names are the ones the messages quote. A separate
 * test pins which texts count as an integer, a real or a Boolean constant.
 */
#include "codegen/design_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "codegen/token_file_check.h"
#include "tests/codegen/design_fixture.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

using Problems = std::vector<std::string>;

// A small design that passes: a main menu over an input module with its
// screen form, on a dictionary of two fields.
void SmallDesign(DesignFixture& f) {
  // The arguments are dictionary, slot in it, name, type and length; decimals and an initial value
  // may follow. The slot matters as much as the name, because tokens and report columns refer to a
  // field by both.
  f.Field(1, 1, "NAME", FieldString, 20);
  f.Field(1, 2, "AGE", FieldInteger, 3);
  // A module is given by number, file name, procedure name, type and the numbers of its children.
  // The cases rely on this chain: 1 has child 2 in its first child slot, and 2 has the form 3 in
  // its own.
  f.Module(1, "MAIN", "MainMenu", ModuleMenu, {2});
  f.Module(2, "CUSTIN", "AddCust", ModuleInput, {3});
  f.Module(3, "CUSTFORM", "DrawCustomer", ModuleScreenForm);
}

// One way to change the small design, with the complete list of messages it must give. An empty
// Expected means the design must still pass.
struct DesignCase {
  // Becomes part of the GoogleTest test name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* Name;
  // Runs after SmallDesign, so it can overwrite what is there through Table() or add fields and
  // modules to it.
  std::function<void(DesignFixture&)> Spoil;
  Problems Expected;
};

class DesignCheck : public ::testing::TestWithParam<DesignCase> {};

// The two lists are compared as vectors, so a missing message, an additional one or a different
// order fails the case. A change that sets off a second check must therefore list that message
// too.
TEST_P(DesignCheck, ListsEveryProblemByModuleOrField) {
  DesignFixture f;
  SmallDesign(f);
  GetParam().Spoil(f);
  EXPECT_EQ(DesignProblems(f.Design()), GetParam().Expected);
}

// The expected lists show the order of the report: dictionary problems come before module
// problems, dictionaries and modules go by number, and fields go by slot, whatever order the case
// made its changes in.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignCheck,
    ::testing::Values(
        DesignCase{"SmallDesignPasses", [](DesignFixture&) {}, {}},
        DesignCase{"EmptyModuleOne",
                   [](DesignFixture& f) { f.Table().Module(1).FileName = ""; },
                   {"MODULE #1: HAS NO FILE NAME, AND THE MAIN PROGRAM IS MADE FROM IT"}},
        DesignCase{"ModuleOneNotAMenu",
                   [](DesignFixture& f) { f.Table().Module(1).Type = ModuleAlgorithm; },
                   {"MODULE #1: IS NOT A MENU, AND THE MAIN PROGRAM IS MADE FROM IT"}},
        DesignCase{"ReservedWordsAsNames",
                   [](DesignFixture& f) {
                     // Reserved words are found in any case of letters, as Pascal ignores case,
                     // but the message repeats the name as it was typed: begin stays in small
                     // letters.
                     f.Table().Module(2).ModuleName = "begin";
                     f.Table().Module(3).FileName = "FILE";
                     // The field is added last and yet reported first, because the dictionaries
                     // are checked ahead of the modules.
                     f.Field(1, 3, "STRING", FieldString, 5);
                   },
                   {"DICTIONARY 1, FIELD STRING: IS A RESERVED WORD", "MODULE #2: MODULE NAME begin IS A RESERVED WORD",
                    "MODULE #3: FILE NAME FILE IS A RESERVED WORD"}},
        // CLRSCR and EXIT compile as procedure names and then call
        // themselves; the others clash with the generated code's own.
        DesignCase{"NamesTheGeneratedCodeUses",
                   [](DesignFixture& f) {
                     // ClrScr, Exit, GetDate and Display_Menu are typed in mixed case here, so
                     // this case also fails if the comparison starts to depend on case.
                     f.Table().Module(2).ModuleName = "ClrScr";
                     // One module can give two messages: the file name is checked first, then the
                     // module name, each against the names the generated code uses.
                     f.Module(4, "DOS", "Exit", ModuleAlgorithm);
                     f.Module(5, "ALGO5", "GetDate", ModuleAlgorithm);
                     f.Module(6, "ALGO6", "DISPLAY_HEADING", ModuleAlgorithm);
                     f.Module(7, "ALGO7", "Display_Menu", ModuleAlgorithm);
                     f.Module(8, "ALGO8", "DRIVER", ModuleAlgorithm);
                     // Only the file name clashes here. Other is a free procedure name, so module
                     // 9 gives a single message.
                     f.Module(9, "CRT", "Other", ModuleAlgorithm);
                     f.Field(1, 3, "INDEX", FieldInteger, 2);
                   },
                   {"DICTIONARY 1, FIELD INDEX: IS A NAME THE GENERATED CODE USES",
                    "MODULE #2: MODULE NAME ClrScr IS A NAME THE GENERATED CODE USES",
                    "MODULE #4: FILE NAME DOS IS A NAME THE GENERATED CODE USES",
                    "MODULE #4: MODULE NAME Exit IS A NAME THE GENERATED CODE USES",
                    "MODULE #5: MODULE NAME GetDate IS A NAME THE GENERATED CODE USES",
                    "MODULE #6: MODULE NAME DISPLAY_HEADING IS A NAME THE GENERATED CODE USES",
                    "MODULE #7: MODULE NAME Display_Menu IS A NAME THE GENERATED CODE USES",
                    "MODULE #8: MODULE NAME DRIVER IS A NAME THE GENERATED CODE USES",
                    "MODULE #9: FILE NAME CRT IS A NAME THE GENERATED CODE USES"}},
        DesignCase{"ModuleNameEqualToAUnitName",
                   [](DesignFixture& f) { f.Table().Module(2).ModuleName = "custform"; },
                   {"MODULE #2: MODULE NAME custform IS THE FILE NAME OF MODULE #3"}},
        DesignCase{"TwoModulesWithOneProcedureName",
                   [](DesignFixture& f) { f.Module(4, "ALGO", "ADDCUST", ModuleAlgorithm); },
                   {"MODULE #4: MODULE NAME ADDCUST IS ALSO THE MODULE NAME OF MODULE #2"}},
        DesignCase{"TwoModulesWithOneFileName",
                   [](DesignFixture& f) { f.Module(4, "CUSTIN", "Other", ModuleAlgorithm); },
                   {"MODULE #4: FILE NAME CUSTIN IS ALSO THE FILE NAME OF MODULE #2"}},
        DesignCase{"NamesThatAreNoPascalNames",
                   [](DesignFixture& f) {
                     // The empty module name has a message of its own and is not also reported as
                     // no Pascal name. The file name fails because a Pascal name cannot begin with
                     // a digit.
                     f.Module(4, "1ALGO", "", ModuleAlgorithm);
                     // Dictionary 2 is not used by a module of this design, and its fields are
                     // checked all the same.
                     f.Field(2, 1, "9LIVES", FieldInteger, 1);
                   },
                   {"DICTIONARY 2, FIELD 9LIVES: IS NOT A PASCAL NAME",
                    "MODULE #4: FILE NAME 1ALGO IS NOT A PASCAL NAME", "MODULE #4: HAS NO MODULE NAME"}},
        DesignCase{"FieldNamedTwiceAndImpossibleTypes",
                   [](DesignFixture& f) {
                     // The same name as NAME in slot 1, since case does not count. The message
                     // goes to the later field and points back to the slot of the first.
                     f.Field(1, 3, "name", FieldString, 4);
                     // Type 0 is reported although the slot has a name: it is the name that puts a
                     // slot in use, not the type.
                     f.Field(1, 4, "NOTYPE", 0);
                     f.Field(1, 5, "BADTYPE", 9);
                     // Only the length is wrong here. The type is valid, so the message speaks of
                     // the length and not of the type.
                     f.Field(1, 6, "EMPTY", FieldString, 0);
                   },
                   {"DICTIONARY 1, FIELD name: IS NAMED TWICE (ALSO FIELD 1)",
                    "DICTIONARY 1, FIELD NOTYPE: TYPE 0 IS NO FIELD TYPE",
                    "DICTIONARY 1, FIELD BADTYPE: TYPE 9 IS NO FIELD TYPE",
                    "DICTIONARY 1, FIELD EMPTY: A STRING OF LENGTH 0"}},
        DesignCase{"InitialValuesThatCannotCompile",
                   [](DesignFixture& f) {
                     f.Field(1, 3, "COUNT", FieldInteger, 5, 0, "ABC");
                     // Well formed as a number but above 32767, the largest INTEGER, so it gets
                     // the same message as the letters in COUNT.
                     f.Field(1, 4, "BIG", FieldInteger, 5, 0, "40000");
                     // A decimal comma is no Pascal number. Compare HUGE below, which is written
                     // correctly but too large, and so gets a message about the range instead.
                     f.Field(1, 5, "PRICE", FieldReal, 5, 2, "1,5");
                     f.Field(1, 6, "PAID", FieldBoolean, 1, 0, "T");
                     // Slot 8 is filled before slot 7 here. QUOTE in slot 7 gives no message, so
                     // HUGE follows PAID directly in the expected list.
                     f.Field(1, 8, "HUGE", FieldReal, 8, 2, "1E999");
                     f.Field(1, 7, "QUOTE", FieldString, 5, 0, "IT'S");  // a text may hold anything
                   },
                   {"DICTIONARY 1, FIELD COUNT: INITIAL VALUE ABC IS NO INTEGER FROM -32768 TO 32767",
                    "DICTIONARY 1, FIELD BIG: INITIAL VALUE 40000 IS NO INTEGER FROM -32768 TO 32767",
                    "DICTIONARY 1, FIELD PRICE: INITIAL VALUE 1,5 IS NO REAL NUMBER",
                    "DICTIONARY 1, FIELD PAID: INITIAL VALUE T IS NEITHER TRUE NOR FALSE",
                    "DICTIONARY 1, FIELD HUGE: INITIAL VALUE 1E999 IS OUT OF THE RANGE OF A REAL (1.7E38)"}},
        DesignCase{"DictionariesThatHoldEachOther",
                   [](DesignFixture& f) {
                     // Dictionary 1 holds 2 and 2 holds 1, so neither record type could be
                     // declared before the other. The pair is reported once, not once from each
                     // side.
                     f.Field(1, 3, "OTHER", FieldRecordOfDictionary2);
                     f.Field(2, 1, "BACK", FieldRecordOfDictionary1);
                     // The shortest cycle, a record that contains itself, has its own wording and
                     // is found alongside the longer one.
                     f.Field(3, 1, "SELF", FieldRecordOfDictionary3);
                   },
                   {"DICTIONARIES 1 AND 2 HOLD RECORDS OF EACH OTHER", "DICTIONARY 3 HOLDS A RECORD OF ITSELF"}},
        DesignCase{"ChildrenThatAreNoUnits",
                   [](DesignFixture& f) {
                     // The first child slot still holds 2 from SmallDesign. The five slots after
                     // it each break a different rule, and the messages come in slot order.
                     ModuleRecord& menu = f.Table().Module(1);
                     menu.Children[1] = 45;
                     menu.Children[2] = 1;
                     menu.Children[3] = 9;
                     // Repeats the child in slot 0. The later entry is the one reported, and
                     // module 2 gets no message itself.
                     menu.Children[4] = 2;
                     // The cast makes a type code that is not a module type. Module 6 has a file
                     // name, so the check gets past the rule that child 9 breaks and reaches the
                     // one about the type.
                     f.Module(6, "ODD", "OddOne", static_cast<ModuleType>(7));
                     menu.Children[5] = 6;
                   },
                   {"MODULE #1: CHILD 45 IS NO MODULE NUMBER", "MODULE #1: CHILD 1 IS THE MAIN PROGRAM",
                    "MODULE #1: CHILD 9 HAS NO FILE NAME", "MODULE #1: CHILD 2 IS NAMED TWICE",
                    "MODULE #1: CHILD 6 HAS NO MODULE TYPE"}},
        DesignCase{
            "InputWithoutScreenFormAndBadDictionaryNumber",
            [](DesignFixture& f) {
              // A child number of 0 is an empty slot, so there is no message about child 0, only
              // the one about the missing form. Module 3 is now nobody's child, and that is not
              // reported.
              f.Table().Module(2).Children[0] = 0;
              f.Table().Module(2).Dictionary = 4;
            },
            {"MODULE #2: USER DATA # 4 IS NOT 1, 2 OR 3", "MODULE #2: HAS NO SCREEN FORM CHILD TO SHOW ITS FIELDS ON"}},
        // Every type the editor asks children or a User Data # of has them
        // checked, an algorithm's and a screen form's too; a menu's User
        // Data # is never asked and never used.
        DesignCase{"ChildrenAndDictionaryNumbersOfEveryTypeThatHasThem",
                   [](DesignFixture& f) {
                     // The last argument is the User Data number. Both problems of module 4 are
                     // listed, the child before the dictionary number, which is the reverse of
                     // neither case above: the number precedes the missing form there.
                     f.Module(4, "ALGO", "Compute", ModuleAlgorithm, {9}, 0);
                     f.Table().Module(3).Dictionary = 5;
                     // Also outside 1 to 3, but on a menu, so the expected list has nothing for
                     // module 1.
                     f.Table().Module(1).Dictionary = 9;
                   },
                   {"MODULE #3: USER DATA # 5 IS NOT 1, 2 OR 3", "MODULE #4: CHILD 9 HAS NO FILE NAME",
                    "MODULE #4: USER DATA # 0 IS NOT 1, 2 OR 3"}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(InitialValues, ConstantsOfEachType) {
  // Both ends of the INTEGER range are included, a plus sign is allowed, and blanks around the
  // number do not count.
  for (const char* text : {"0", "-32768", "32767", "+5", " 12 "}) EXPECT_TRUE(IsIntegerConstant(text)) << text;
  // The first value past the range, 32768, fails, as do a blank between digits, a sign without
  // digits and the hexadecimal form that Pascal itself would accept.
  for (const char* text : {"", "-", "32768", "1.0", "ABC", "1 2", "$FF"}) EXPECT_FALSE(IsIntegerConstant(text)) << text;
  // A whole number such as 3 is also a real constant, and the exponent may be written with a small
  // or a capital E.
  for (const char* text : {"1.5", "-0.25", "3", "1E10", "2.5e-3", "+7.0"}) EXPECT_TRUE(IsRealConstant(text)) << text;
  // Digits are needed on both sides of the point and after the E. 1E99 is well formed but beyond
  // the 1.7E38 a REAL can hold, so the range is part of this test.
  for (const char* text : {"1,5", ".5", "5.", "E5", "1E", "1E99", "abc"}) EXPECT_FALSE(IsRealConstant(text)) << text;
  // The whole word is needed, in any case of letters; the T the generated code displays for a true
  // value does not count as a constant.
  for (const char* text : {"TRUE", "FALSE", "true"}) EXPECT_TRUE(IsBooleanConstant(text)) << text;
  for (const char* text : {"T", "YES", "0"}) EXPECT_FALSE(IsBooleanConstant(text)) << text;
}

// --- token files -----------------------------------------------------------

struct TokenCase {
  // Like DesignCase, the name must be unique and made of letters, digits and underscores.
  const char* Name;
  // The module the file is written for and checked as. Its type decides how the bytes are read: 1
  // menu, 2 input, 3 screen form, 4 report, 5 algorithm.
  int Module;
  // Runs before the model is loaded, so a case may also write other files the check depends on, as
  // the algorithm cases do with the algorithm file.
  std::function<std::string(DesignFixture&)> Bytes;  // the module's token file
  Problems Expected;
};

class TokenCheck : public ::testing::TestWithParam<TokenCase> {};

// Only the chosen module gets a token file. The other modules have none, which does not disturb
// the result because the problems are asked for one module number.
TEST_P(TokenCheck, ListsWhatTheTokenFileCannotGive) {
  TempFolder folder;
  DesignFixture f;
  SmallDesign(f);
  // Modules 4 and 5 supply the two types SmallDesign lacks. They are not children of the menu, as
  // a token file is checked by module number and not by its place in the tree.
  f.Module(4, "REPORT", "ShowReport", ModuleReport);
  f.Module(5, "ALGO", "Compute", ModuleAlgorithm);
  // The bytes are built before the file is written, and the file must be there before
  // LoadDesignModel in the next statement, which does the reading.
  WriteFileBytes(f.Table().Module(GetParam().Module).FileName.str() + ".TKN", GetParam().Bytes(f));
  EXPECT_EQ(TokenFileProblems(LoadDesignModel(f.Design()), GetParam().Module), GetParam().Expected);
}

// A token that agrees with SmallDesign: column 5, row 3, leading to NAME in dictionary 1. It is 87
// bytes long, so cutting it to 80 leaves less than one record.
const FormToken Name = FieldToken(5, 3, 1, 1, "NAME", 20);

// An empty file means something different for each type: an input or a menu cannot be generated
// from it, while an empty form is a form that draws nothing and an empty report is a new design.
INSTANTIATE_TEST_SUITE_P(
    Cases, TokenCheck,
    ::testing::Values(
        TokenCase{"GoodInput", 2, [](DesignFixture&) { return BytesOf(Name); }, {}},
        TokenCase{"InputOfWrongSize",
                  2,
                  [](DesignFixture&) { return BytesOf(Name).substr(0, 80); },
                  {"TOKEN FILE OF MODULE #2: SIZE 80 IS NO WHOLE NUMBER OF 87-BYTE RECORDS"}},
        TokenCase{"EmptyInput",
                  2,
                  [](DesignFixture&) { return std::string(); },
                  {"TOKEN FILE OF MODULE #2: HOLDS NO DATA FIELD (MAKE ITS MODULE IMAGE AGAIN)"}},
        TokenCase{"InputFieldsThatAreNotWhereTheirNamesLead",
                  2,
                  [](DesignFixture&) {
                    // Gives one message per token, in file order. The first has a valid name but
                    // its reference leads elsewhere, and the second is off the screen. The third
                    // leads to NAME but carries another text; field names go into the Pascal
                    // source as code, so they must equal the dictionary's. The last is a text,
                    // which an input file may not hold.
                    return BytesOf(
                        std::vector<FormToken>{FieldToken(5, 3, 2, 1, "NAME", 20), FieldToken(0, 30, 1, 1, "NAME", 20),
                                               FieldToken(5, 4, 1, 1, "NAME); HALT; (", 20), TextToken(1, 1, "TEXT")});
                  },
                  {"TOKEN FILE OF MODULE #2: FIELD NAME IS NOT IN DICTIONARY 1 WHERE THE DESIGN PUT IT",
                   "TOKEN FILE OF MODULE #2: FIELD NAME AT (0,30) IS OFF THE SCREEN",
                   "TOKEN FILE OF MODULE #2: FIELD NAME); HALT; ( IS NOT IN DICTIONARY 1 WHERE THE DESIGN PUT IT",
                   "TOKEN FILE OF MODULE #2: HOLDS A TEXT OR BOX WHERE ONLY DATA FIELDS BELONG"}},
        TokenCase{"FormTextAndBoxesOffTheScreen",
                  3,
                  [](DesignFixture&) {
                    // The screen is 80 columns by 25 rows, so column 81 and row 26 fail while the
                    // box that ends at (80,25) passes. The second box has its corners in the wrong
                    // order, from (30,12) back to (10,5), and is refused although both corners are
                    // on the screen.
                    return BytesOf(std::vector<FormToken>{TextToken(81, 1, "X"), BoxToken(30, 12, 10, 5),
                                                          BoxToken(1, 1, 80, 26), BoxToken(1, 1, 80, 25),
                                                          TextToken(5, 5, "fine")});
                  },
                  {"TOKEN FILE OF MODULE #3: TEXT AT (81,1) IS OFF THE SCREEN",
                   "TOKEN FILE OF MODULE #3: BOX FROM (30,12) TO (10,5) IS NO BOX ON THE SCREEN",
                   "TOKEN FILE OF MODULE #3: BOX FROM (1,1) TO (80,26) IS NO BOX ON THE SCREEN"}},
        TokenCase{"EmptyFormIsAFormWithoutTokens", 3, [](DesignFixture&) { return std::string(); }, {}},
        TokenCase{"MenuOfWrongSize",
                  1,
                  [](DesignFixture&) { return std::string(1667, 'x'); },
                  {"TOKEN FILE OF MODULE #1: SIZE 1667 IS NO WHOLE NUMBER OF 1666-BYTE RECORDS"}},
        TokenCase{
            "EmptyMenu", 1, [](DesignFixture&) { return std::string(); }, {"TOKEN FILE OF MODULE #1: HOLDS NO MENU"}},
        TokenCase{"MenuWithoutChoices",
                  1,
                  [](DesignFixture&) { return BytesOf(MakeMenuDesign("T", {})); },
                  {"TOKEN FILE OF MODULE #1: HOLDS A MENU WITHOUT CHOICES"}},
        TokenCase{"MenuChoicesSharingAHotKeyOrRunningCode",
                  1,
                  [](DesignFixture&) {
                    // Choice 2 repeats the hot key of choice 1 and is the one reported. Its
                    // DONE:=TRUE is accepted, so the assignment itself is allowed; choice 3 fails
                    // on what follows it, a second statement after a semicolon.
                    return BytesOf(MakeMenuDesign(
                        "T",
                        {{'A', "One", "AddCust"}, {'A', "Two", "DONE:=TRUE"}, {'B', "Three", "DONE:=TRUE; HALT"}}));
                  },
                  {"TOKEN FILE OF MODULE #1: HOT KEY A OF CHOICE 2 IS ALSO THE HOT KEY OF AN EARLIER CHOICE",
                   "TOKEN FILE OF MODULE #1: WHAT CHOICE 3 EXECUTES HOLDS CHARACTERS A MENU CANNOT RUN"}},
        TokenCase{"ReportColumns",
                  4,
                  [](DesignFixture&) {
                    // The braces clear the whole record, so the columns not set below have no
                    // heading and count as not in use. Messages number columns from 1: Columns[5]
                    // is reported as column 6.
                    ReportToken report{};
                    // The arguments are screen column, field slot, dictionary, heading and field
                    // name.
                    report.Columns[0] = Column(1, 1, 1, "Name", "NAME");
                    report.Columns[1] = Column(0, 2, 1, "Age", "AGE");
                    // Slot 2 of dictionary 1 is AGE, so the name NAME does not match the place it
                    // refers to.
                    report.Columns[2] = Column(30, 2, 1, "Wrong", "NAME");
                    // The empty heading takes the column out of the check, so its unknown field
                    // name gives no message.
                    report.Columns[3] = Column(40, 2, 1, "", "ANYTHING");  // not in use
                    // NAME is 20 wide: from 60 it ends at 79, from 61 at 80,
                    // the column the designer keeps free.
                    report.Columns[4] = Column(60, 1, 1, "Last", "NAME");
                    report.Columns[5] = Column(61, 1, 1, "Past", "NAME");
                    return BytesOf(report);
                  },
                  {"TOKEN FILE OF MODULE #4: COLUMN 2: STARTS AT 0, OFF THE SCREEN",
                   "TOKEN FILE OF MODULE #4: COLUMN 3: FIELD NAME IS NOT IN DICTIONARY 1 WHERE THE DESIGN PUT IT",
                   "TOKEN FILE OF MODULE #4: COLUMN 6: RUNS TO COLUMN 80, PAST THE PAGE"}},
        TokenCase{"EmptyReportIsANewDesign", 4, [](DesignFixture&) { return std::string(); }, {}},
        TokenCase{"ReportOfWrongSize",
                  4,
                  [](DesignFixture&) { return std::string(100, '\0'); },
                  {"TOKEN FILE OF MODULE #4: SIZE 100 IS NO WHOLE NUMBER OF 1222-BYTE RECORDS"}},
        TokenCase{"AlgorithmNumberMissing",
                  5,
                  [](DesignFixture&) { return std::string("x\r\n"); },
                  {"TOKEN FILE OF MODULE #5: HOLDS NO ALGORITHM NUMBER"}},
        TokenCase{"AlgorithmFileMissing",
                  5,
                  [](DesignFixture&) { return std::string("1\r\n"); },
                  {"TOKEN FILE OF MODULE #5: ALGORITHM 1 IS NOT IN KOVRAALG.DBF"}},
        TokenCase{"AlgorithmBeyondTheFile",
                  5,
                  [](DesignFixture&) {
                    // The file holds one record and the token file asks for the second. The
                    // message is the same as when there is no algorithm file at all.
                    WriteFileBytes(AlgorithmFileName, BytesOf(Algorithm({{1, "One"}})));
                    return std::string("2\r\n");
                  },
                  {"TOKEN FILE OF MODULE #5: ALGORITHM 2 IS NOT IN KOVRAALG.DBF"}},
        TokenCase{"AlgorithmInTheFile",
                  5,
                  [](DesignFixture&) {
                    // The same file with number 1, which shows that algorithms are counted from 1.
                    WriteFileBytes(AlgorithmFileName, BytesOf(Algorithm({{1, "One"}})));
                    return std::string("1\r\n");
                  },
                  {}}),
    [](const auto& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace kovra::testing
