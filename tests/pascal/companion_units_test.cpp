#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codegen/types_unit.h"
#include "tests/codegen/design_fixture.h"
#include "tests/pascal/pascal_program.h"
#include "tests/support/tool_failure_cases.h"

// PROSOURC at run time, in a program that calls it as the generated units
// do, over a types unit of the generated kind. Its results go to a file;
// the keys come on standard input, and what it shows goes to standard
// output as text (standard output is no terminal).
namespace kovra::testing {
namespace {

// The types unit as the generator writes it: a name and an age, a price,
// and a record that holds another.
std::string TypesUnit() {
  DesignFixture f;
  f.Field(1, 1, "NAME", FieldString, 10);
  f.Field(1, 2, "AGE", FieldInteger, 5);
  f.Field(1, 3, "PRICE", FieldReal, 8, 2);
  f.Field(1, 4, "HOME", FieldRecordOfDictionary2);
  f.Field(2, 1, "CITY", FieldString, 6);
  f.Field(3, 1, "FLAG", FieldBoolean);
  return TypesUnitSource(f.Dictionary()).Text();
}

// EDIT(old value, length) edits a STRING[10] and writes "[value] length".
const std::string kProgramHead =
    "PROGRAM MAIN;\r\nUSES CRT, PROTYPES, PROSOURC;\r\nVAR R: TEXT;\r\n"
    "PROCEDURE EDIT(START: STRING; LEN: INTEGER);\r\nVAR S: STRING[10];\r\nBegin\r\n"
    "  S := START;\r\n  GET_STRING(S, LEN);\r\n  WRITELN(R, '[', S, '] ', LENGTH(S));\r\nEnd;\r\n"
    "PROCEDURE ANSWER(START: BOOLEAN);\r\nVAR B: BOOLEAN;\r\nBegin\r\n"
    "  B := START;\r\n  GET_STRING(B, 5);\r\n  WRITELN(R, B);\r\nEnd;\r\n"
    "PROCEDURE CHOICE;\r\nVAR F_KEY: BOOLEAN; C: CHAR;\r\nBegin\r\n"
    "  C := UPCASE(GET_CHOICE(F_KEY));\r\n  WRITELN(R, ORD(C), ' ', F_KEY);\r\nEnd;\r\n";

struct EditCase {
  std::string Old;
  int Length;
  std::string Keys;
  std::string Result;  // "[value] length"
};

const std::string kEnd = "\x1b[F";
const std::string kHome = "\x1b[H";
const std::string kLeft = "\x1b[D";
const std::string kRight = "\x1b[C";

// The workbench line editor's own cases.
const std::vector<EditCase> kEdits = {
    {"HELLO", 10, "\r", "[HELLO] 5"},
    {"HELLO", 10, "J\r", "[J] 1"},
    {"HELLO", 10, kEnd + "!\r", "[HELLO!] 6"},
    {"HELLO", 10, kEnd + kLeft + kLeft + "\r", "[HEL] 3"},
    {"HELLO", 10, kHome + "\r", "[HELLO] 5"},
    {"HELLO", 10, " \r", "[] 0"},
    {"HELLO", 10, "AB\x08\x08\r", "[HELLO] 5"},
    {"HELLO", 10, kRight + kRight + "Y\r", "[HEY] 3"},
    {"", 10, "\r", "[] 0"},
    {"", 10, kRight + kEnd + "X\r", "[X] 1"},
    {"", 5, "ABCDE\r", "[ABCDE] 5"},
    // A sixth character beeps, is dropped and ends the edit.
    {"", 5, "ABCDEF", "[ABCDE] 5"},
    // Backspace at the start beeps and stays.
    {"", 10, "\x08Q\r", "[Q] 1"},
    // The length is the field's at most.
    {"", 40, "ABCDEFGHIJK", "[ABCDEFGHIJ] 10"},
    // An old value wider than the edit: kept whole when left without
    // typing, cut to what was typed otherwise.
    {"HELLO", 3, kEnd + "\r", "[HELLO] 5"},
    {"HELLO", 3, "J\r", "[J] 1"},
};

std::string EditProgram() {
  std::string body = "Begin\r\n  ASSIGN(R, 'RESULT.TXT');\r\n  REWRITE(R);\r\n";
  for (const EditCase& edit : kEdits) {
    body += "  EDIT('" + edit.Old + "', " + std::to_string(edit.Length) + ");\r\n";
  }
  body += "  ANSWER(FALSE);\r\n  ANSWER(FALSE);\r\n  ANSWER(TRUE);\r\n  ANSWER(TRUE);\r\n";
  body += "  CHOICE;\r\n  CHOICE;\r\n  CHOICE;\r\n  CHOICE;\r\n  CLOSE(R);\r\nEND.\r\n";
  return kProgramHead + body;
}

std::string EditKeys() {
  std::string keys;
  for (const EditCase& edit : kEdits) keys += edit.Keys;
  // Booleans: T and Y are true, another answer false, Enter alone keeps.
  keys +=
      "t\r"
      "yes\r"
      "n\r"
      "\r";
  // Choices: a letter, then Down, F1 and Shift-F6 (whose second code is
  // 'Y'): each of those is #0 with F_KEY, never taken for a letter.
  keys += "y\x1b[B\x1bOP\x1b[17;2~";
  return keys;
}

TEST(CompanionUnits, GetStringEditsAsTheWorkbenchsLineEditorAndGetChoiceFlagsExtendedKeys) {
  TempFolder folder;
  WriteFileBytes("PROTYPES.PAS", TypesUnit());
  const ProgramRun build = BuildWithMakepro(EditProgram());
  ASSERT_EQ(build.ExitCode, 0) << build.Out << build.Err;

  const ProgramRun run = RunWithKeys(EditKeys());
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  std::vector<std::string> expected;
  for (const EditCase& edit : kEdits) expected.push_back(edit.Result);
  expected.insert(expected.end(), {"TRUE", "TRUE", "FALSE", "TRUE", "89 FALSE", "0 TRUE", "0 TRUE", "0 TRUE"});
  std::vector<std::string> lines;
  std::string results = ReadFileBytes("RESULT.TXT");
  for (std::size_t start = 0, end; (end = results.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(results.substr(start, end - start));
  }
  EXPECT_EQ(lines, expected);
  // The two overflows and the Backspace at the start.
  EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\a'), 3) << run.Out;
}

// The data files: one not there yet, one damaged by a partial record, and
// reading on past the last whole record.
TEST(CompanionUnits, ReportAMissingOrDamagedDataFileAndReadingPastItsEnd) {
  TempFolder folder;
  WriteFileBytes("PROTYPES.PAS", TypesUnit());
  const ProgramRun build = BuildWithMakepro(
      "PROGRAM MAIN;\r\nUSES CRT, PROTYPES, PROSOURC;\r\n"
      "VAR R: TEXT; F: USR_FILE1; RAW: FILE; DATA: USR_DATA1; I: INTEGER;\r\nBegin\r\n"
      "  ASSIGN(R, 'RESULT.TXT');\r\n  REWRITE(R);\r\n"
      "  WRITELN(R, FILE_EXIST('USRFILE2.DBF'));\r\n"
      "  ASSIGN(F, 'USRFILE1.DBF');\r\n  REWRITE(F);\r\n  DATA.NAME := 'ONE';\r\n  DATA.AGE := 7;\r\n"
      "  WRITE_USR1(F, DATA);\r\n  WRITE_USR1(F, DATA);\r\n  CLOSE(F);\r\n"
      "  ASSIGN(RAW, 'USRFILE1.DBF');\r\n  RESET(RAW, 1);\r\n  SEEK(RAW, FILESIZE(RAW));\r\n"
      "  BLOCKWRITE(RAW, DATA, 3);\r\n  CLOSE(RAW);\r\n"
      "  WRITELN(R, FILE_EXIST('USRFILE1.DBF'));\r\n  WRITELN(R, FILE_EXIST('KEYS.IN'));\r\n"
      "  RESET(F);\r\n  FOR I := 1 TO 3 DO\r\n  Begin\r\n    READ_USR1(F, DATA);\r\n"
      "    WRITELN(R, DATA.NAME, ' ', DATA.AGE, ' ', EOF(F));\r\n  End;\r\n  CLOSE(F);\r\n  CLOSE(R);\r\nEND.\r\n");
  ASSERT_EQ(build.ExitCode, 0) << build.Out << build.Err;

  const ProgramRun run = RunWithKeys("xxx");
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes("RESULT.TXT"), "FALSE\nTRUE\nTRUE\nONE 7 FALSE\nONE 7 TRUE\n 0 TRUE\n");
  EXPECT_NE(run.Out.find("USRFILE2.DBF does not exist yet. Please Press any key to Continue."), std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find("USRFILE1.DBF is damaged (3 bytes too many). Please Press any key to Continue."),
            std::string::npos);
  EXPECT_NE(run.Out.find("USRFILE1.DBF could not be read (error 100). Please Press any key to Continue."),
            std::string::npos)
      << run.Out;
  EXPECT_EQ(run.Out.find("KEYS.IN"), std::string::npos) << "no report on a file that is not a data file";
}

// A number field as the generated input units edit it: the text starts as
// the value written out, is edited, and is converted back; a conversion
// error clears the field.
struct NumberCase {
  std::string Type;  // "REAL" or "INTEGER"
  std::string Start;
  int Decimals;
  int Length;
  std::string Keys;
  std::string Result;  // the field afterwards, REAL with four decimals
};

const std::vector<NumberCase> kNumbers = {
    // Left without typing: the value exactly as it was, even where the
    // text showed it rounded or cut to the field's width.
    {"REAL", "1234.5", 2, 8, "\r", "1234.5000"},
    {"REAL", "1234.5", 2, 8, kEnd + "\r", "1234.5000"},
    {"REAL", "1234.567", 2, 8, kEnd + "\r", "1234.5670"},
    {"REAL", "1234.5", 2, 8, kRight + kRight + "\r", "1234.5000"},
    {"REAL", "1234.5", 2, 4, kEnd + "\r", "1234.5000"},
    {"REAL", "1234.5", 2, 8, kHome + kRight + kLeft + "\r", "1234.5000"},
    {"INTEGER", "12345", 0, 3, kEnd + "\r", "12345"},
    {"INTEGER", "12345", 0, 3, "\r", "12345"},
    // Typed: what was typed, up to the cursor.
    {"REAL", "0", 2, 8, "7.25\r", "7.2500"},
    {"REAL", "1234.5", 2, 8, kEnd + "\x08\x08" + "9\r", "1234.9000"},
    {"REAL", "1234.5", 2, 8, "-3.5E2\r", "-350.0000"},
    {"INTEGER", "12", 0, 5, "7\r", "7"},
    // Beyond the 6-byte real or no number at all: a conversion error.
    {"REAL", "5", 2, 8, "1E999\r", "0.0000"},
    {"REAL", "5", 2, 8, "NaN\r", "0.0000"},
    {"REAL", "5", 2, 8, "Inf\r", "0.0000"},
    {"REAL", "5", 2, 8, "-2E38\r", "0.0000"},
    {"REAL", "5", 2, 8, "1E-3\r", "0.0010"},
    {"INTEGER", "5", 0, 5, "99999\r", "0"},
};

std::string NumberProgram() {
  std::string program =
      "PROGRAM MAIN;\r\nUSES CRT, PROTYPES, PROSOURC;\r\nVAR R: TEXT; NUMBER: STRING[30]; ERR_NUM: WORD;\r\n"
      "PROCEDURE EDIT_REAL(X: REAL; D, LEN: INTEGER);\r\nBegin\r\n"
      "  STR(X:0:D, NUMBER); GET_STRING(NUMBER,LEN);\r\n  VAL(NUMBER, X, ERR_NUM);\r\n  NUMBER:='';\r\n"
      "  IF (ERR_NUM<>0) THEN X:=0.0;\r\n  WRITELN(R, X:0:4);\r\nEnd;\r\n"
      "PROCEDURE EDIT_INTEGER(X: INTEGER; LEN: INTEGER);\r\nBegin\r\n"
      "  STR(X, NUMBER); GET_STRING(NUMBER,LEN);\r\n  VAL(NUMBER, X, ERR_NUM);\r\n  NUMBER:='';\r\n"
      "  IF (ERR_NUM<>0) THEN X:=0;\r\n  WRITELN(R, X);\r\nEnd;\r\n"
      "Begin\r\n  ASSIGN(R, 'RESULT.TXT');\r\n  REWRITE(R);\r\n";
  for (const NumberCase& number : kNumbers) {
    program += number.Type == "REAL" ? "  EDIT_REAL(" + number.Start + ", " + std::to_string(number.Decimals) + ", "
                                     : "  EDIT_INTEGER(" + number.Start + ", ";
    program += std::to_string(number.Length) + ");\r\n";
  }
  return program + "  CLOSE(R);\r\nEND.\r\n";
}

TEST(CompanionUnits, ANumberLeftWithoutTypingKeepsItsValueAndOneOutOfRangeIsAConversionError) {
  TempFolder folder;
  WriteFileBytes("PROTYPES.PAS", TypesUnit());
  const ProgramRun build = BuildWithMakepro(NumberProgram());
  ASSERT_EQ(build.ExitCode, 0) << build.Out << build.Err;
  std::string keys;
  std::string expected;
  for (const NumberCase& number : kNumbers) {
    keys += number.Keys;
    expected += number.Result + "\n";
  }
  const ProgramRun run = RunWithKeys(keys);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(ReadFileBytes("RESULT.TXT"), expected);
}

// A damaged data file: NaN, infinities, sums beyond the largest real and a
// length byte beyond its field are read, shown and added without ending
// the program; the string is cut to its field, the nested one too.
TEST(CompanionUnits, DamagedValuesAreReadShownAndAddedWithoutEndingTheProgram) {
  TempFolder folder;
  WriteFileBytes("PROTYPES.PAS", TypesUnit());
  const ProgramRun build = BuildWithMakepro(
      "PROGRAM MAIN;\r\nUSES CRT, PROTYPES, PROSOURC;\r\n"
      "VAR R: TEXT; F: USR_FILE1; DATA: USR_DATA1; TOTAL: REAL; I: INTEGER;\r\nBegin\r\n"
      "  ASSIGN(R, 'RESULT.TXT');\r\n  REWRITE(R);\r\n"
      "  ASSIGN(F, 'USRFILE1.DBF');\r\n  REWRITE(F);\r\n  CLR_USR_DATA1(DATA);\r\n"
      "  FILLCHAR(DATA.NAME, SIZEOF(DATA.NAME), 'A');\r\n  DATA.NAME[0] := #255;\r\n"
      "  FILLCHAR(DATA.HOME.CITY, SIZEOF(DATA.HOME.CITY), 'B');\r\n  DATA.HOME.CITY[0] := #200;\r\n"
      "  DATA.PRICE := 1E308;\r\n  WRITE_USR1(F, DATA);\r\n  WRITE_USR1(F, DATA);\r\n"
      "  DATA.PRICE := 0.0;\r\n  DATA.PRICE := DATA.PRICE / DATA.PRICE;\r\n  WRITE_USR1(F, DATA);\r\n"
      "  CLOSE(F);\r\n"
      "  RESET(F);\r\n  TOTAL := 0.0;\r\n  FOR I := 1 TO 3 DO\r\n  Begin\r\n    READ_USR1(F, DATA);\r\n"
      "    TOTAL := TOTAL + DATA.PRICE;\r\n"
      "    WRITELN(R, LENGTH(DATA.NAME), ' ', DATA.NAME, ' ', DATA.HOME.CITY, ' ', DATA.PRICE:8:2, "
      "' ', TOTAL:9:2);\r\n  End;\r\n  CLOSE(F);\r\n  CLOSE(R);\r\nEND.\r\n");
  ASSERT_EQ(build.ExitCode, 0) << build.Out << build.Err;
  const ProgramRun run = RunWithKeys("");
  EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
  EXPECT_EQ(ReadFileBytes("RESULT.TXT"),
            "10 AAAAAAAAAA BBBBBB  1.0E+308  1.0E+308\n"
            "10 AAAAAAAAAA BBBBBB  1.0E+308      +Inf\n"
            "10 AAAAAAAAAA BBBBBB      Nan       Nan\n");
}

}  // namespace
}  // namespace kovra::testing
