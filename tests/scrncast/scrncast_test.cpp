#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/free_pascal.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra::testing {
namespace {

const std::string kUsage = "      Use:  scrncast infile\n\n\n";

std::string Golden(const std::string& name) { return ReadFileBytes(std::string(GOLDEN_FOLDER) + "/" + name); }

// Each case is golden/<name>.scr with the include file golden/<name>.inc that
// it must give:
//   name_on_row3       ten blanks and NAME: on row 3; trailing blanks kept
//   empty              an empty picture gives an empty procedure body
//   long_row           a row of 100 characters is cut to 80
//   thirty_lines       rows past the 25th are ignored
//   no_final_line_end  the last row fills with blanks up to position 80
//   dos_text           CR LF line ends, tabs, a blank row, Ctrl-Z ending the input
//   pascal_specials    apostrophes and braces
//   raw_bytes          box characters above 127 and a NUL byte
const std::vector<std::string> kGoldenCases = {"name_on_row3",      "empty",    "long_row",        "thirty_lines",
                                               "no_final_line_end", "dos_text", "pascal_specials", "raw_bytes"};

class ScrncastGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(ScrncastGolden, WritesTheIncludeFileOfItsInput) {
  TempFolder folder;
  const std::string name = GetParam();
  WriteFileBytes(name + ".scr", Golden(name + ".scr"));

  const ProgramRun run = RunProgram(SCRNCAST_PROGRAM, {name});

  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, name + ".inc has been written.\n");
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(ReadFileBytes(name + ".inc"), Golden(name + ".inc"));
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{name + ".inc", name + ".scr"}));
}

TEST_P(ScrncastGolden, IncludeFileCompilesWithFreePascal) {
  const std::string include = GetParam() + ".inc";
  const ProgramRun compile = CompileTurboPascal(
      FREE_PASCAL, "PROGRAM ScreenTest;\r\nUSES Crt;\r\n{$I " + include + "}\r\nBEGIN\r\n  Screen;\r\nEND.\r\n",
      {{include, Golden(include)}});
  EXPECT_EQ(compile.ExitCode, 0) << compile.Out << compile.Err;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrncastGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& test) { return test.param; });

// The values of the two plainest pictures, checked besides the golden files.
TEST(Scrncast, RowThreeAndTheEmptyPicture) {
  EXPECT_EQ(CrLfLines(Golden("name_on_row3.inc")),
            (std::vector<std::string>{"PROCEDURE Screen;", "BEGIN", "  GoToXY(11,3);", "  Write('NAME:');",
                                      "  GoToXY(3,5);", "  Write('Date:   ');", "END;"}));
  EXPECT_EQ(Golden("empty.inc"), "PROCEDURE Screen;\r\nBEGIN\r\nEND;\r\n");
}

// A text cannot end its literal, so it cannot change the program.
TEST(Scrncast, ApostrophesAreDoubled) {
  EXPECT_EQ(CrLfLines(Golden("pascal_specials.inc"))[3], "  Write('It''s {here} ''quoted''');");
}

// Text as today's editors write it: UTF-8 gives the code page 437 bytes
// the workbench's own files hold, and the same include file as the picture
// drawn in those bytes; a name given with its .scr is the same name.
TEST(Scrncast, ReadsUtf8AsCodePage437) {
  TempFolder folder;
  WriteFileBytes("utf.scr", "\u2554\u2550\u2557 Caf\u00e9\n\u255a\u2550\u255d\n");
  WriteFileBytes("dos.scr", "\xC9\xCD\xBB Caf\x82\n\xC8\xCD\xBC\n");
  const ProgramRun utf = RunProgram(SCRNCAST_PROGRAM, {"utf.scr"});
  const ProgramRun dos = RunProgram(SCRNCAST_PROGRAM, {"dos"});
  EXPECT_EQ(utf.ExitCode, 0) << utf.Err;
  EXPECT_EQ(utf.Out, "utf.inc has been written.\n");
  EXPECT_EQ(dos.ExitCode, 0) << dos.Err;
  EXPECT_EQ(ReadFileBytes("utf.inc"), ReadFileBytes("dos.inc"));
  EXPECT_NE(ReadFileBytes("utf.inc").find("\xC9\xCD\xBB Caf\x82"), std::string::npos);
}

TEST(Scrncast, ACharacterWithoutACodePage437FormIsRefusedWithItsLine) {
  TempFolder folder;
  WriteFileBytes("price.scr", "Price:\nIn \u20ac:\n");
  const ProgramRun run = RunProgram(SCRNCAST_PROGRAM, {"price"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, "price.scr, line 2: the character U+20AC has no code page 437 form.\n");
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"price.scr"}));
}

const std::vector<ToolFailureCase> kFailureCases = {
    {"NoArgument", [] {}, {}, {}, 2, "", kUsage, {}, "", ""},
    {"TwoArguments", [] {}, {"form", "more"}, {}, 2, "", kUsage, {}, "", ""},
    {"MissingInput", [] {}, {"form"}, {}, 1, "", "Not able to open form.scr,\n", {}, "", ""},
    {"MissingInputNamedWithItsExtension", [] {}, {"form.scr"}, {}, 1, "", "Not able to open form.scr,\n", {}, "", ""},
    {"UnreadableInput",
     [] { std::filesystem::create_directory("form.scr"); },
     {"form"},
     {},
     1,
     "",
     "Not able to open form.scr,\n",
     {"form.scr"},
     "",
     ""},
    // A named pipe would keep the program waiting for a writer for ever.
    {"InputIsANamedPipe",
     [] { mkfifo("form.scr", 0644); },
     {"form"},
     {},
     1,
     "",
     "Not able to open form.scr,\n",
     {"form.scr"},
     "",
     ""},
    {"OutputNotCreatable",
     [] {
       WriteFileBytes("form.scr", "NAME:\n");
       std::filesystem::create_directory("form.inc");
     },
     {"form"},
     {},
     1,
     "",
     "Not able to create form.inc: ",
     {"form.inc", "form.scr"},
     "",
     ""},
    {"WriteFailsHalfway",
     [] {
       WriteFileBytes("form.scr", std::string(20, '\n') + "NAME:\nDATE:\n");
       WriteFileBytes("form.inc", "old");
     },
     {"form"},
     LimitFileSize(40),
     1,
     "",
     "Not able to write form.inc: ",
     {"form.inc", "form.scr"},
     "form.inc",
     "old"},
};

class ScrncastFailure : public ::testing::TestWithParam<ToolFailureCase> {};

TEST_P(ScrncastFailure, ReportsItAndLeavesNoHalfWrittenFile) { ExpectToolFailure(SCRNCAST_PROGRAM, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, ScrncastFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace kovra::testing
