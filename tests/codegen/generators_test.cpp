/*
 * Generates Pascal sources from designs built in the fixture and compares them with golden files
 * or with single lines that must or must not occur. The functions ending in Source turn records in
 * memory into text, so their tests need no token files. The other tests write token files, load a
 * DesignModel, let WriteGeneratedUnit or GenerateModules store the result, and read back the files
 * and often the console rows. Token files must be written before LoadDesignModel, and a changed
 * file needs a new load. The last test pins the sources and menu file of a whole corpus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "codegen/algorithm_unit.h"
#include "codegen/generate_modules.h"
#include "codegen/generated_source.h"
#include "codegen/io_unit.h"
#include "codegen/menu_unit.h"
#include "codegen/report_unit.h"
#include "codegen/screen_unit.h"
#include "codegen/types_unit.h"
#include "codegen/write_generated.h"
#include "common/console.h"
#include "common/file_exists.h"
#include "common/scripted_console.h"
#include "designers/report_design.h"
#include "tests/codegen/corpus.h"
#include "tests/codegen/design_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra::testing {
namespace {

// The golden files are compared byte for byte, so their CR LF line ends and trailing blanks matter
// as well.
std::string Golden(const std::string& name) { return ReadFileBytes(std::string(GOLDEN_FOLDER) + "/" + name); }

// Compares whole lines, including the blanks at either end. A check that something is absent
// therefore mostly searches the source for a piece of text instead, which finds it inside any
// line.
bool HasLine(const std::string& source, const std::string& line) {
  const std::vector<std::string> lines = CrLfLinesOf(source);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Both rows are included, and rows count from 1. Blanks at the end of a row are cut so that the
// expected text need not be padded to the screen width.
std::string ScreenRows(int first, int last) {
  std::string rows;
  for (int row = first; row <= last; ++row) {
    std::string text = Crt().RowText(row);
    // On a row of blanks only, find_last_not_of gives npos; adding 1 wraps to 0, and the whole row
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    rows += text + "\n";
  }
  return rows;
}

// GoogleTest builds a new fixture for each test, so each begins with its own folder, console and
// empty design. The members are constructed in the order written, the folder before anything that
// could write a file.
class Generators : public ::testing::Test {
 protected:
  TempFolder folder_;
  ScriptedBackend& keys_ = InstallScriptedConsole();
  DesignFixture f_;
};

// --- the types unit ------------------------------------------------------

TEST_F(Generators, EmptyDictionariesStillGiveThreeRecordsFilesAndClearingProcedures) {
  // The golden file is shared with the console test below, which writes the same unit to disk.
  EXPECT_EQ(TypesUnitSource(f_.Dictionary()).Text(), Golden("EMPTY_PROTYPES.PAS"));
}

TEST_F(Generators, TypesUnitDeclaresAndClearsEveryFieldType) {
  // The numbered lines after the record heading follow the fields in slot order. NAME at record[1]
  // and PAID at record[6] show that the six empty slots leave no line behind.
  f_.Field(1, 7, "NAME", FieldString, 20);  // slot 7 with 1..6 empty: the first field
  f_.Field(1, 8, "CODE", FieldString, 3, 0, "ABC");
  f_.Field(1, 9, "COUNT", FieldInteger, 5);
  f_.Field(1, 10, "PRICE", FieldReal, 8, 2, "1.5");
  f_.Field(1, 11, "RATE", FieldReal, 8, 2);
  f_.Field(1, 12, "PAID", FieldBoolean);
  const std::string source = TypesUnitSource(f_.Dictionary()).Text();
  const std::vector<std::string> lines = CrLfLinesOf(source);
  const auto record = std::find(lines.begin(), lines.end(), "     USR_DATA1 = RECORD");
  // A fatal check, because the lines after the heading are reached through this iterator.
  ASSERT_NE(record, lines.end());
  EXPECT_EQ(record[1], "          NAME:STRING   [20];");
  EXPECT_EQ(record[3], "          COUNT:INTEGER  ;");
  EXPECT_EQ(record[6], "          PAID:BOOLEAN  ;");
  // Fields without an initial value are cleared to the empty value of their type, written with a
  // blank after the assignment sign. CODE and PRICE get their initial value instead, without the
  // blank, and only the string is quoted.
  for (const char* line : {"          NAME:= '';", "          CODE:='ABC';", "          COUNT:= 0;",
                           "          PRICE:=1.5;", "          RATE:= 0.0;", "          PAID:= FALSE;"}) {
    EXPECT_TRUE(HasLine(source, line)) << line;
  }
}

// A record type comes after the record types it holds, whatever their
// numbers; the clearing of a nested record is written out inside a WITH.
TEST_F(Generators, RecordTypesAreDeclaredAfterTheRecordsTheyHold) {
  f_.Field(1, 1, "ADDRESS", FieldRecordOfDictionary2);
  f_.Field(2, 1, "CITY", FieldString, 20, 0, "IT'S");
  const std::vector<std::string> lines = CrLfLinesOf(TypesUnitSource(f_.Dictionary()).Text());
  // Gives the index of a line. A line that is missing counts as the number of lines, later than
  // any line present.
  const auto position = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  // Dictionary 1 holds a record of dictionary 2, and Pascal needs a type declared before its use,
  // so the order must be 2, 1, 3. Dictionary 3 depends on neither and keeps its place at the end.
  EXPECT_LT(position("     USR_DATA2 = RECORD"), position("     USR_DATA1 = RECORD"));
  EXPECT_LT(position("     USR_DATA1 = RECORD"), position("     USR_DATA3 = RECORD"));
  const auto with = std::find(lines.begin(), lines.end(), "               WITH ADDRESS DO");
  ASSERT_NE(with, lines.end());
  EXPECT_EQ(with[1], "               Begin ");
  // The apostrophe in IT'S is doubled, as a Pascal string constant requires; a single one would
  // end the constant early.
  EXPECT_EQ(with[2], "          CITY:='IT''S';");
  EXPECT_EQ(with[3], "               End; ");
}

// A record read from a file has every string's length cut to its field,
// nested records through their own procedure.
TEST_F(Generators, TypesUnitFitsEveryStringOfARecordReadToItsField) {
  f_.Field(1, 1, "NAME", FieldString, 20);
  f_.Field(1, 2, "COUNT", FieldInteger, 5);
  f_.Field(1, 3, "ADDRESS", FieldRecordOfDictionary2);
  f_.Field(2, 1, "CITY", FieldString, 15);
  const std::vector<std::string> lines = CrLfLinesOf(TypesUnitSource(f_.Dictionary()).Text());
  // The heading without parameters is the one that stands over the body, which is why Begin is
  // expected right after it.
  const auto fit = std::find(lines.begin(), lines.end(), "PROCEDURE FIT_USR_DATA1;");
  ASSERT_NE(fit, lines.end());
  EXPECT_EQ(fit[1], "Begin ");
  // Element 0 of a Turbo Pascal string holds its length. A record read from a file brings whatever
  // length byte is stored there, so one above 20 is set back to 20, the declared size of NAME.
  EXPECT_EQ(fit[2], "     IF LENGTH(DATA.NAME)>20 THEN DATA.NAME[0]:=CHR(20);");
  // Follows NAME directly: COUNT is an INTEGER, has no length to cut and gets no line. The nested
  // record is handed to the procedure of its own dictionary.
  EXPECT_EQ(fit[3], "     FIT_USR_DATA2(DATA.ADDRESS);");
  EXPECT_EQ(fit[4], "End; ");
  const auto nested = std::find(lines.begin(), lines.end(), "PROCEDURE FIT_USR_DATA2;");
  ASSERT_NE(nested, lines.end());
  EXPECT_EQ(nested[2], "     IF LENGTH(DATA.CITY)>15 THEN DATA.CITY[0]:=CHR(15);");
}

// Covers the writing as well as the text: the file on disk must equal the golden copy, and the
// progress line must end in Done!.
TEST_F(Generators, TypesUnitConsoleLine) {
  BuildTypesUnit(f_.Design());
  EXPECT_EQ(ScreenRows(1, 1), "Building Source Code for Data from Data Dictionary.....PROTYPES....Done!\n");
  EXPECT_EQ(ReadFileBytes("PROTYPES.PAS"), Golden("EMPTY_PROTYPES.PAS"));
}

// --- screen forms ----------------------------------------------------------

TEST_F(Generators, BoxFromTenFiveToThirtyTwelve) {
  // The module is a child of nothing, and no module 1 exists. A single unit can be generated by
  // its number without a complete design.
  f_.Module(3, "BOXFORM", "DrawBox", ModuleScreenForm);
  WriteFileBytes("BOXFORM.TKN", BytesOf(BoxToken(10, 5, 30, 12)));
  WriteGeneratedUnit(ScreenUnit(LoadDesignModel(f_.Design()), 3));
  EXPECT_EQ(ReadFileBytes("BOXFORM.PAS"), Golden("BOXFORM.PAS"));
  // Each kind of code a form needs is noted on an indented row under the line of the module, and
  // Done! closes the last of them.
  EXPECT_EQ(ScreenRows(1, 2),
            "Module #3: Generating Screen.....BOXFORM....\n"
            "               Generating Code For Box......Done!\n");
}

TEST_F(Generators, FormTokensInOrderAndTextsAsConstants) {
  const ModuleRecord& form = f_.Module(3, "FORM", "DrawForm", ModuleScreenForm);
  // One token of each kind in the order they are to be carried out. The third is written out by
  // hand: it clears the window and needs no position, colour or text.
  const std::vector<FormToken> tokens = {ColourToken(FormTextColour, 7),       ColourToken(FormBackgroundColour, 14),
                                         {0, 0, 0, 0, 0, FormClearWindow, {}}, TextToken(5, 3, "It's {here}"),
                                         FieldToken(9, 9, 1, 1, "NAME"),       BoxToken(2, 2, 9, 4, true)};
  const std::vector<std::string> lines = CrLfLinesOf(ScreenUnitSource(form, tokens).Text());
  const auto begin = std::find(lines.begin(), lines.end(), "Begin ");
  ASSERT_NE(begin, lines.end());
  // Numbers are padded to two places, so 7 is written with a leading blank and 14 without.
  EXPECT_EQ(begin[1], "     TextColor ( 7);");
  EXPECT_EQ(begin[2], "     TextBackGround(14);");
  EXPECT_EQ(begin[3], "     ClrScr;");
  // Inside a string constant the braces are ordinary characters and stay as they are, while the
  // apostrophe has to be doubled.
  EXPECT_EQ(begin[4], "     GOTOXY( 5, 3);     Write ('It''s {here}');");
  // The box comes straight after the text although a data field stands between them in the tokens.
  // A form draws no data fields; the input or output unit places those.
  EXPECT_EQ(begin[5], "          (* CODING FOR A BOX AT CO-ORDS 2,2,9,4 *)");
  // The box runs from column 2 to column 9, so the loop writes (9-2)-1 = 6 blanks, one for each
  // column between its two sides.
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "                  FOR J:=1 TO (9-2)-1 DO Write (' ');") !=
              lines.end());
}

// The only token is a data field, for which a form has no code, so End follows Begin at once and
// the unit is still complete.
TEST_F(Generators, FormOfDataFieldsOnlyHasAnEmptyBody) {
  const ModuleRecord& form = f_.Module(3, "FORM", "DrawForm", ModuleScreenForm);
  const std::vector<std::string> lines = CrLfLinesOf(ScreenUnitSource(form, {FieldToken(9, 9, 1, 1, "NAME")}).Text());
  const auto begin = std::find(lines.begin(), lines.end(), "Begin ");
  ASSERT_NE(begin, lines.end());
  EXPECT_EQ(begin[1], "End; ");
}

// --- input and output ------------------------------------------------------

struct IOCase {
  // Used as the GoogleTest test name, so unique and made of letters, digits and underscores.
  const char* Name;
  ModuleType Type;
  std::uint8_t FieldType;
  // The initial value of the field as the dictionary keeps it. An empty text means there is none.
  const char* Initial;
  std::vector<std::string> Expected;  // consecutive lines of the procedure
};

// Takes the parameter through WithParamInterface because Generators already derives from
// ::testing::Test, and TestWithParam would bring in that base a second time. Within this namespace
// the class also hides the generator function of the same name, which must then be called as
// kovra::IOUnit.
class IOUnit : public Generators, public ::testing::WithParamInterface<IOCase> {};

// Every case has the same design, one field NAME of length 20 with 2 decimals at column 5, row 3,
// and a form as the only child. Only the module type, the field type and the initial value change.
TEST_P(IOUnit, WritesTheFieldStatementsOfItsType) {
  const IOCase& c = GetParam();
  f_.Field(1, 1, "NAME", c.FieldType, 20, 2, c.Initial);
  f_.Module(2, "FORM", "DrawForm", ModuleScreenForm);
  f_.Module(3, "DATAIO", "DoData", c.Type, {2});
  const std::string source = IOUnitSource(f_.Table(), 3, f_.Dictionary(), {FieldToken(5, 3, 1, 1, "NAME", 20)}).Text();
  const std::vector<std::string> lines = CrLfLinesOf(source);
  // The first expected line is searched for and the rest must follow it without a gap, so a case
  // pins a run of lines and not their place in the unit.
  const auto first = std::find(lines.begin(), lines.end(), c.Expected.front());
  // Must be fatal, since the loop below reads on from this iterator. The whole source is printed
  // when the line is missing.
  ASSERT_NE(first, lines.end()) << source;
  // The index is cast because an iterator's offset is signed.
  for (std::size_t k = 1; k < c.Expected.size(); ++k) EXPECT_EQ(first[static_cast<long>(k)], c.Expected[k]) << k;
}

// The indentation of the statements for a single field, kept apart so that the expected lines stay
// readable.
const std::string b20 = std::string(20, ' ');

// Numbers are edited as text: STR puts the value in NUMBER, GET_STRING edits it, VAL converts it
// back, and NUMBER is emptied for the next field. A nonzero ERR_NUM means the text was no number,
// and the field becomes 0. On output a REAL is written with width 1 and its 2 decimals; Pascal
// widens a field that is too narrow, so the number takes only the room it needs.
INSTANTIATE_TEST_SUITE_P(
    Cases, IOUnit,
    ::testing::Values(
        // The Part's own example: one line, no initial value shown first.
        IOCase{"StringInput", ModuleInput, FieldString, "", {b20 + "GOTOXY ( 5, 3);     GET_STRING(NAME,20);"}},
        IOCase{"StringInputShowsItsInitialValue",
               ModuleInput,
               FieldString,
               "ABC",
               {b20 + "GOTOXY ( 5, 3);     Write (NAME);", b20 + "GOTOXY ( 5, 3);     GET_STRING(NAME,20);"}},
        IOCase{"IntegerInput",
               ModuleInput,
               FieldInteger,
               "",
               {b20 + "GOTOXY ( 5, 3);     STR(NAME, NUMBER); GET_STRING(NUMBER,20);",
                b20 + "VAL(NUMBER, NAME, ERR_NUM);", b20 + "NUMBER:='';", b20 + "IF (ERR_NUM<>0) THEN NAME:=0;"}},
        // A REAL starts as its value with the field's decimals, never in
        // scientific notation.
        IOCase{"RealInput",
               ModuleInput,
               FieldReal,
               "",
               {b20 + "GOTOXY ( 5, 3);     STR(NAME:0:2, NUMBER); GET_STRING(NUMBER,20);",
                b20 + "VAL(NUMBER, NAME, ERR_NUM);", b20 + "NUMBER:='';", b20 + "IF (ERR_NUM<>0) THEN NAME:=0.0;"}},
        // The record is cleared at five blanks, the form drawn at ten.
        IOCase{"ClearsTheRecordThenDrawsTheForm",
               ModuleInput,
               FieldString,
               "",
               {"     CLR_USR_DATA1(DATA);", "          DrawForm;"}},
        IOCase{"BooleanInputReadsFiveCharacters",
               ModuleInput,
               FieldBoolean,
               "",
               {b20 + "GOTOXY ( 5, 3);     GET_STRING(NAME, 5);"}},
        IOCase{
            "RealOutputWithItsDecimals", ModuleOutput, FieldReal, "", {b20 + "GOTOXY ( 5, 3);     Write (NAME:1:2);"}},
        IOCase{"BooleanOutput",
               ModuleOutput,
               FieldBoolean,
               "",
               {b20 + "GOTOXY ( 5, 3);  IF NAME THEN Write ('T')", "                   ELSE Write ('F');"}},
        // A record is kept when its first field was filled in, compared
        // with the value its type clears to; a Boolean record always.
        IOCase{"StringRecordKept",
               ModuleInput,
               FieldString,
               "",
               {"          IF DATA.NAME <> '' THEN WRITE_USR1(F, DATA);"}},
        IOCase{"IntegerRecordKept",
               ModuleInput,
               FieldInteger,
               "",
               {"          IF DATA.NAME <> 0 THEN WRITE_USR1(F, DATA);"}},
        IOCase{
            "RealRecordKept", ModuleInput, FieldReal, "", {"          IF DATA.NAME <> 0.0 THEN WRITE_USR1(F, DATA);"}},
        IOCase{"BooleanRecordKept",
               ModuleInput,
               FieldBoolean,
               "",
               {"          UNTIL DATA_OK;", "", "          WRITE_USR1(F, DATA);", ""}},
        IOCase{"OutputReadsAndAsks",
               ModuleOutput,
               FieldString,
               "",
               {"          READ_USR1(F, DATA);", "", "               WITH DATA DO"}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(Generators, IOUnitNamesEveryChildAndCallsTheLastScreenForm) {
  f_.Field(1, 1, "NAME", FieldString, 20);
  f_.Module(2, "ALGO", "Compute", ModuleAlgorithm);
  f_.Module(5, "FORM5", "DrawFive", ModuleScreenForm);
  f_.Module(7, "FORM7", "DrawSeven", ModuleScreenForm);
  // All three children go into the USES line in child order, after the fixed units, whatever their
  // type. Of the two screen forms, 5 and 7, only the later one is drawn.
  f_.Module(3, "DATAIN", "AddData", ModuleInput, {2, 5, 7});
  const std::string source = IOUnitSource(f_.Table(), 3, f_.Dictionary(), {FieldToken(5, 3, 1, 1, "NAME", 20)}).Text();
  EXPECT_TRUE(HasLine(source, "     USES CRT, PROTYPES, PROSOURC, ALGO, FORM5, FORM7;"));
  EXPECT_TRUE(HasLine(source, "          DrawSeven;"));
  EXPECT_FALSE(HasLine(source, "          DrawFive;"));
}

// An output module has the same form and field token as an input module would, so the difference
// in the source comes from the module type alone.
TEST_F(Generators, OutputModuleNeverReadsOrWritesInput) {
  f_.Field(1, 1, "NAME", FieldString, 20);
  f_.Module(2, "FORM", "DrawForm", ModuleScreenForm);
  f_.Module(3, "DATAOUT", "ShowData", ModuleOutput, {2});
  const std::string source = IOUnitSource(f_.Table(), 3, f_.Dictionary(), {FieldToken(5, 3, 1, 1, "NAME", 20)}).Text();
  // These are pieces of text, not whole lines: WRITE_USR would also be found in WRITE_USR1, the
  // call an input module makes to keep a record.
  for (const char* word : {"GET_STRING", "DATA_OK:=", "WRITE_USR"})
    EXPECT_EQ(source.find(word), std::string::npos) << word;
  // Output reads records that exist already, so its loop also has to stop at the end of the file
  // and not only when the user is done.
  EXPECT_TRUE(HasLine(source, "     UNTIL (DONE) OR (EOF(F));"));
}

TEST_F(Generators, EmptyInputTokenFileWritesNothing) {
  f_.Module(2, "FORM", "DrawForm", ModuleScreenForm);
  f_.Module(3, "DATAIN", "AddData", ModuleInput, {2});
  // The file is there but has no records. Without a data field there is nothing to ask for, so no
  // unit is written, and the progress line stays without Done!.
  WriteFileBytes("DATAIN.TKN", "");
  // The qualification is needed: plain IOUnit here means the test class above.
  WriteGeneratedUnit(kovra::IOUnit(LoadDesignModel(f_.Design()), 3));
  EXPECT_FALSE(FileExists("DATAIN.PAS"));
  EXPECT_EQ(ScreenRows(1, 1), "Module #3: Generating I/O .....DATAIN.....\n");
}

// --- reports ---------------------------------------------------------------

TEST_F(Generators, ReportColumnAtFiveAndTotalsOfNumbersOnly) {
  // One field of each simple type, so that the columns below show which of them can be added up.
  f_.Field(1, 1, "NAME", FieldString, 20);
  f_.Field(1, 2, "QTY", FieldInteger, 5);
  f_.Field(1, 3, "PRICE", FieldReal, 8, 2);
  f_.Field(1, 4, "PAID", FieldBoolean);
  const ModuleRecord& module = f_.Module(4, "SALES", "SalesReport", ModuleReport);
  // Starts from the default design and replaces only what the test looks at.
  ReportToken report = NewReportDesign();
  report.ReportName = "Sales Total";  // 11 characters: centred from 35
  // An empty name is still written, at column 40. The titles start at 40 less half their length,
  // rounded down: the 11 characters of Sales Total give 40 - 5 = 35.
  report.CompanyName = "";
  report.Columns[0] = Column(1, 1, 1, "Name", "NAME", true);  // a total on a text is not kept
  // A Boolean cannot be added up either, so this total is dropped like the one on the text.
  report.Columns[1] = Column(24, 4, 1, "Paid", "PAID", true);
  // Totals keep the number of their column, counted from 1: Columns[2] uses TOTALS[3], and the
  // columns without a total leave their numbers unused. The factor 1.0 turns the INTEGER into a
  // real number before it is added.
  report.Columns[2] = Column(5, 2, 1, "Qty", "QTY", true);
  // A total is one place wider than its column and starts one column earlier, so the right edges
  // line up: PRICE takes 40 to 47 with width 8, its total 39 to 47 with width 9.
  report.Columns[3] = Column(40, 3, 1, "Price", "PRICE", true);
  report.Columns[5] = Column(60, 1, 1, "", "NAME", true);  // no heading: skipped everywhere
  const std::string source = ReportUnitSource(module, f_.Dictionary(), report).Text();
  for (const char* line :
       {"     GOTOXY(40, 3);  Write ('');", "     GOTOXY(35, 4);  Write ('Sales Total');",
        "     GOTOXY( 5, 7);  Write ('Qty');", "               GOTOXY( 5,8+INDEX);  Write (QTY:5);",
        "               TOTALS[3] := TOTALS[3] + QTY * 1.0;",
        "                    GOTOXY(5-1,18);  Write (TOTALS[3]:6:0);",
        "               GOTOXY(40,8+INDEX);  Write (PRICE:8:2);", "               TOTALS[4] := TOTALS[4] + PRICE;",
        "                    GOTOXY(40-1,18);  Write (TOTALS[4]:9:2);"}) {
    EXPECT_TRUE(HasLine(source, line)) << line;
  }
  // Searches for pieces of text so that neither adding up nor printing can slip through: 1 is the
  // string, 2 the Boolean and 6 the column without a heading.
  for (const char* word : {"TOTALS[1]", "TOTALS[2]", "TOTALS[6]", "GOTOXY(60"}) {
    EXPECT_EQ(source.find(word), std::string::npos) << word;
  }
}

// Unlike an empty input file, this gives a complete unit, made from the default design with its
// placeholder titles.
TEST_F(Generators, EmptyReportTokenFileIsANewDesign) {
  f_.Module(4, "SALES", "SalesReport", ModuleReport);
  WriteFileBytes("SALES.TKN", "");
  WriteGeneratedUnit(ReportUnit(LoadDesignModel(f_.Design()), 4));
  const std::string source = ReadFileBytes("SALES.PAS");
  // COMPANY NAME has 12 characters and so starts at 40 - 6 = 34, one column before the 11
  // characters of REPORT NAME.
  EXPECT_TRUE(HasLine(source, "     GOTOXY(34, 3);  Write ('COMPANY NAME');"));
  EXPECT_TRUE(HasLine(source, "     GOTOXY(35, 4);  Write ('REPORT NAME');"));
  EXPECT_EQ(ScreenRows(1, 1), "Module #4: Generating Report Code.....SALES.....Done!\n");
}

// --- menus -----------------------------------------------------------------

TEST_F(Generators, CaseLineOfHotKeyX) {
  f_.Module(1, "MAIN", "MainMenu", ModuleMenu);
  // What a choice executes is copied into its CASE branch as Pascal code, so it can be the name of
  // a procedure or an assignment.
  MenuDesign design = MakeMenuDesign("Main", {{'A', "Add", "AddIt"}, {'X', "Exit", "DONE:=TRUE"}});
  design.ExecuteData[5] = "Orphan";  // no item text: left out
  const std::string source = MenuUnitSource(f_.Table(), 1, design, 0).Text();
  EXPECT_TRUE(HasLine(source, "             'X':DONE:=TRUE;"));
  // Searches the whole source, so the text may not turn up in a branch or anywhere else.
  EXPECT_EQ(source.find("Orphan"), std::string::npos);
  // The menu has no children, so the USES line holds the fixed units only.
  EXPECT_TRUE(HasLine(source, "    USES CRT, GEN_MENU, PROSOURC;"));
}

// The same design is generated twice, for module 1 as the main program and for module 4 as a unit.
// What differs is decided by the module number, not by the token file.
TEST_F(Generators, MainProgramAndSubmenuUnit) {
  f_.Module(1, "MAIN", "MainMenu", ModuleMenu, {4});
  f_.Module(4, "SUB", "SubMenu", ModuleMenu);
  const MenuDesign design = MakeMenuDesign("Main", {{'Q', "Quit", "DONE:=TRUE"}});
  EXPECT_EQ(MenuUnitSource(f_.Table(), 1, design, 0).Text(), Golden("MAIN.PAS"));
  const std::vector<std::string> unit = CrLfLinesOf(MenuUnitSource(f_.Table(), 4, design, 1).Text());
  // The procedure appears twice because a unit declares it in the interface and defines it in the
  // implementation. The declaration is what lets the parent menu call it.
  EXPECT_EQ(std::vector<std::string>(unit.begin(), unit.begin() + 7),
            (std::vector<std::string>{"UNIT SUB;", "INTERFACE", "    USES CRT, GEN_MENU, PROSOURC;",
                                      "PROCEDURE SubMenu;", "IMPLEMENTATION", "", "PROCEDURE SubMenu;"}));
  EXPECT_EQ(unit.back(), "END. (* END OF UNIT/PROGRAM *)");
}

// Menus 1, 4 and 9 are records 0, 1 and 2 of the menu file, and a second
// run starts the file anew.
TEST_F(Generators, MenuDatabaseOfMenusOneFourNine) {
  // The hot keys and titles differ, so that menus stored in the wrong order would show in the
  // comparison.
  const MenuDesign menus[] = {MakeMenuDesign("One", {{'Q', "Quit", "DONE:=TRUE"}}),
                              MakeMenuDesign("Four", {{'B', "Back", "DONE:=TRUE"}}),
                              MakeMenuDesign("Nine", {{'R', "Return", "DONE:=TRUE"}})};
  f_.Module(1, "MAIN", "MainMenu", ModuleMenu, {4});
  f_.Module(4, "MENU4", "MenuFour", ModuleMenu, {9});
  f_.Module(9, "MENU9", "MenuNine", ModuleMenu);
  WriteFileBytes("MAIN.TKN", BytesOf(menus[0]));
  WriteFileBytes("MENU4.TKN", BytesOf(menus[1]));
  WriteFileBytes("MENU9.TKN", BytesOf(menus[2]));
  std::string expected;
  // Only the Menu part of each design goes into the menu file. What the choices execute is
  // compiled into the sources instead.
  for (const MenuDesign& menu : menus) expected += BytesOf(menu.Menu);

  GenerateModules(LoadDesignModel(f_.Design()));
  EXPECT_EQ(ReadFileBytes(MenuDatabaseName), expected);
  // Each program finds its menu by position. The position counts the menus met so far and not the
  // modules, so module 4 seeks record 1 and module 9 record 2.
  EXPECT_TRUE(HasLine(ReadFileBytes("MAIN.PAS"), "     SEEK  (F,0);"));
  EXPECT_TRUE(HasLine(ReadFileBytes("MENU4.PAS"), "     SEEK  (F,1);"));
  EXPECT_TRUE(HasLine(ReadFileBytes("MENU9.PAS"), "     SEEK  (F,2);"));

  // Appending would make the file twice as long and leave the first three records of the old run
  // in front, so the same bytes are expected again.
  GenerateModules(LoadDesignModel(f_.Design()));
  EXPECT_EQ(ReadFileBytes(MenuDatabaseName), expected);
  EXPECT_EQ(ScreenRows(1, 3),
            "Module #1: Generating Code for Menu.....MAIN.....Done!\n"
            "Module #4: Generating Code for Menu.....MENU4.....Done!\n"
            "Module #9: Generating Code for Menu.....MENU9.....Done!\n");
}

// --- algorithms ----------------------------------------------------------

TEST_F(Generators, AlgorithmWithLinesOneToThreeAndEleven) {
  f_.Module(5, "CALC", "Calculate", ModuleAlgorithm);
  // Algorithms count from 1, so this picks the second record. The text of the first would give a
  // wrong choice away.
  WriteFileBytes("CALC.TKN", "2\r\n");
  WriteFileBytes(AlgorithmFileName,
                 BytesOf(std::vector<AlgorithmRecord>{Algorithm({{1, "Not this one"}}),
                                                      Algorithm({{1, "Bubble Sort"},
                                                                 {2, "repeat passes"},
                                                                 {3, "swap {a} and } b"},
                                                                 {11, "until no swap, it's sorted!!"}})}));
  WriteGeneratedUnit(AlgorithmUnit(LoadDesignModel(f_.Design()), 5));
  EXPECT_EQ(ReadFileBytes("CALC.PAS"), Golden("CALC.PAS"));
  EXPECT_EQ(ScreenRows(1, 1), "Module #5: Generating Comments for Algorithm.....CALC.....Done!\n");
}

// The text must come out between the comment marks with its last character still there.
TEST_F(Generators, AlgorithmLineOfThirtyCharactersIsWrittenWhole) {
  const ModuleRecord& module = f_.Module(5, "CALC", "Calculate", ModuleAlgorithm);
  const std::string thirty = "123456789012345678901234567890";
  EXPECT_TRUE(HasLine(AlgorithmUnitSource(module, Algorithm({{1, thirty}})).Text(), "     { * " + thirty + " * }"));
}

// --- a source changed by hand -------------------------------------------------

// The console says under the unit's line what became of the hand changes:
// merged into the new text, or, with no base to merge against, left in the
// .BAK to carry over.
TEST_F(Generators, HandChangedSourceIsNotedUnderItsLine) {
  f_.Module(5, "CALC", "Calculate", ModuleAlgorithm);
  WriteFileBytes("CALC.TKN", "1\r\n");
  WriteFileBytes(AlgorithmFileName, BytesOf(Algorithm({{1, "Sum"}})));
  // The first generation leaves the unmodified source and, with it, the base that a later merge
  // compares against.
  WriteGeneratedUnit(AlgorithmUnit(LoadDesignModel(f_.Design()), 5));
  // The addition comes after the END of the unit, away from the algorithm text that is about to
  // change, so the two changes do not touch the same lines.
  const std::string handWritten = ReadFileBytes("CALC.PAS") + "{ filled in by hand }\r\n";
  WriteFileBytes("CALC.PAS", handWritten);

  // The new title makes the generated text differ from the base, so both sides have changed and a
  // merge is needed.
  WriteFileBytes(AlgorithmFileName, BytesOf(Algorithm({{1, "Total"}})));
  WriteGeneratedUnit(AlgorithmUnit(LoadDesignModel(f_.Design()), 5));
  // The backup is the file exactly as the user left it, taken before the merged text replaces it.
  EXPECT_EQ(ReadFileBytes("CALC.BAK"), handWritten);
  EXPECT_TRUE(HasLine(ReadFileBytes("CALC.PAS"), "{ filled in by hand }"));
  EXPECT_TRUE(HasLine(ReadFileBytes("CALC.PAS"), "     { * Total * }"));
  // Row 1 still shows the first generation, which had no hand changes to note. The second takes
  // rows 2 to 4, and Done! moves to the end of its last note.
  EXPECT_EQ(ScreenRows(2, 4),
            "Module #5: Generating Comments for Algorithm.....CALC.....\n"
            "               Previous CALC.PAS kept as CALC.BAK......\n"
            "               Your changes are kept in the new CALC.PAS......Done!\n");

  // Removes the merge bases. The merged CALC.PAS still has the added line, but nothing is left to
  // tell it from generated text.
  std::filesystem::remove_all(".kovra");
  WriteFileBytes(AlgorithmFileName, BytesOf(Algorithm({{1, "Grand total"}})));
  WriteGeneratedUnit(AlgorithmUnit(LoadDesignModel(f_.Design()), 5));
  // The name CALC.BAK is needed for the file being replaced now, so the earlier backup moves on to
  // CALC.BK1 and is not overwritten.
  EXPECT_EQ(ReadFileBytes("CALC.BK1"), handWritten);
  // Without a base the new source is the generated text alone, and the hand change is found only
  // in the backups.
  EXPECT_FALSE(HasLine(ReadFileBytes("CALC.PAS"), "{ filled in by hand }"));
  EXPECT_EQ(ScreenRows(5, 7),
            "Module #5: Generating Comments for Algorithm.....CALC.....\n"
            "               Previous CALC.PAS kept as CALC.BAK......\n"
            "               Not merged: carry your changes over from CALC.BAK......Done!\n");
}

// --- every unit of a whole design, pinned ------------------------------------

// The corpus (every module type, every field type, hostile texts) gives
// exactly the sources and the menu file kept in golden/corpus, and nothing
// else.
TEST_F(Generators, EveryFileOfTheCorpusIsItsGoldenCopy) {
  BuildCorpus(f_);
  BuildTypesUnit(f_.Design());
  GenerateModules(LoadDesignModel(f_.Design()));
  // The folder must hold exactly the files to be generated, since whatever is in it is taken as
  // expected.
  const std::filesystem::path golden = std::filesystem::path(GOLDEN_FOLDER) / "corpus";
  std::vector<std::string> pinned;
  for (const auto& entry : std::filesystem::directory_iterator(golden)) {
    pinned.push_back(entry.path().filename().string());
  }
  std::vector<std::string> generated;
  // The folder also holds the token files and other inputs of the corpus, so only the sources and
  // the menu file are taken for the comparison.
  for (const std::string& name : FolderContents()) {
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension == ".PAS" || name == MenuDatabaseName) generated.push_back(name);
  }
  // Directory entries come in no fixed order, so both lists are sorted before they are compared.
  std::sort(pinned.begin(), pinned.end());
  std::sort(generated.begin(), generated.end());
  // Comparing the names first catches a file that is missing and one too many. The check is not
  // fatal, so the loop still reports each pinned file whose contents differ.
  EXPECT_EQ(generated, pinned);
  for (const std::string& name : pinned)
    EXPECT_EQ(ReadFileBytes(name), ReadFileBytes((golden / name).string())) << name;
}

}  // namespace
}  // namespace kovra::testing
