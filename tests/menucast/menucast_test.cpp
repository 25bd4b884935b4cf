#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/free_pascal.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra::testing {
namespace {

const std::string kBanner = "Menu Code Generator for Turbo Pascal Version 4\n";
const std::string kWriting = "Writing the Pascal Code for your Menu\n";
const std::string kUsage = "      Use:  menucast infile\n\n\n";

std::string Golden(const std::string& name) { return ReadFileBytes(std::string(GOLDEN_FOLDER) + "/" + name); }

// Each case is golden/<name>.mnu with the include file golden/<name>.inc that
// it must give:
//   three_items        Add, Edit, Quit, an empty line, and a line after it
//   twenty_five_lines  only the first 20 lines become items
//   long_line          an item of 90 characters is cut to 80; width 80
//   one_item           a menu of one item
//   no_final_line_end  the last item fills with blanks up to position 80
//   dos_text           CR LF line ends, a tab, Ctrl-Z ending the input
//   pascal_specials    apostrophes and braces in items
//   raw_bytes          a NUL byte and bytes above 127
const std::vector<std::string> kGoldenCases = {"three_items",     "twenty_five_lines", "long_line",
                                               "one_item",        "no_final_line_end", "dos_text",
                                               "pascal_specials", "raw_bytes"};

class MenucastGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(MenucastGolden, WritesTheIncludeFileOfItsInput) {
  TempFolder folder;
  const std::string name = GetParam();
  WriteFileBytes(name + ".mnu", Golden(name + ".mnu"));

  const ProgramRun run = RunProgram(MENUCAST_PROGRAM, {name});

  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out, kBanner + kWriting + name + ".inc has been written.\n");
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(ReadFileBytes(name + ".inc"), Golden(name + ".inc"));
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{name + ".inc", name + ".mnu"}));
}

TEST_P(MenucastGolden, IncludeFileCompilesWithFreePascal) {
  const std::string include = GetParam() + ".inc";
  const ProgramRun compile =
      CompileTurboPascal(FREE_PASCAL, "PROGRAM MenuTest;\r\n{$I " + include + "}\r\n", {{include, Golden(include)}});
  EXPECT_EQ(compile.ExitCode, 0) << compile.Out << compile.Err;
}

INSTANTIATE_TEST_SUITE_P(Cases, MenucastGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& test) { return test.param; });

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The values of the three-item menu, checked one by one besides the golden file.
TEST(Menucast, ThreeItemsGiveTheirBoundsPlaceAndCase) {
  const auto lines = CrLfLines(Golden("three_items.inc"));
  EXPECT_TRUE(HasLine(lines, "CONST  MenuItem : ARRAY[0..2] OF STRING[6] ="));
  EXPECT_TRUE(HasLine(lines, "    GoToXY(39, 12 + Item);"));
  EXPECT_TRUE(HasLine(lines, "       'H','K' : TmpInt := (TmpInt + 2) MOD 3;"));
  EXPECT_TRUE(HasLine(lines, "       'P','M' : TmpInt := Succ(TmpInt) MOD 3;"));
  const auto clear = std::find(lines.begin(), lines.end(), "    ClrScr;");
  ASSERT_NE(clear, lines.end());
  EXPECT_EQ(clear[1], "    GiveMenu(Choice);    CASE Choice OF");
  EXPECT_EQ(clear[2], "      0: { Add } ;");
  EXPECT_EQ(clear[3], "      1: { Edit } ;");
  EXPECT_EQ(clear[4], "      2: { Quit } ;");
  EXPECT_EQ(clear[5], "    END;");
  EXPECT_EQ(lines.back(), "END.");
}

// An item can end neither its literal nor its comment, so it cannot change
// the program.
TEST(Menucast, ItemTextStaysInsideLiteralsAndComments) {
  const auto lines = CrLfLines(Golden("pascal_specials.inc"));
  EXPECT_TRUE(HasLine(lines, "      (' Don''t quit ',"));
  EXPECT_TRUE(HasLine(lines, "       ' { Halt } Help'' ');"));
  EXPECT_TRUE(HasLine(lines, "      1: { ( Halt ) Help' } ;"));
}

// A menu written in UTF-8 gives the include file of the same menu in code
// page 437 bytes; a name given with its .mnu is the same name.
TEST(Menucast, ReadsUtf8AsCodePage437) {
  TempFolder folder;
  WriteFileBytes("utf.mnu", "Caf\u00e9\n\u00c4nderung\n");
  WriteFileBytes("dos.mnu", "Caf\x82\n\x8Enderung\n");
  const ProgramRun utf = RunProgram(MENUCAST_PROGRAM, {"utf.mnu"});
  const ProgramRun dos = RunProgram(MENUCAST_PROGRAM, {"dos"});
  EXPECT_EQ(utf.ExitCode, 0) << utf.Err;
  EXPECT_EQ(utf.Out, kBanner + kWriting + "utf.inc has been written.\n");
  EXPECT_EQ(dos.ExitCode, 0) << dos.Err;
  EXPECT_EQ(ReadFileBytes("utf.inc"), ReadFileBytes("dos.inc"));
}

TEST(Menucast, ACharacterWithoutACodePage437FormIsRefusedWithItsLine) {
  TempFolder folder;
  WriteFileBytes("menu.mnu", "Add\nEdit\nDone \u2713\n");
  const ProgramRun run = RunProgram(MENUCAST_PROGRAM, {"menu"});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, "menu.mnu, line 3: the character U+2713 has no code page 437 form.\n");
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"menu.mnu"}));
}

const std::vector<ToolFailureCase> kFailureCases = {
    {"NoArgument", [] {}, {}, {}, 2, kBanner, kUsage, {}, "", ""},
    {"TwoArguments", [] {}, {"menu", "more"}, {}, 2, kBanner, kUsage, {}, "", ""},
    {"MissingInput", [] {}, {"menu"}, {}, 1, kBanner, "Not able to open menu.mnu.\n", {}, "", ""},
    {"MissingInputNamedWithItsExtension",
     [] {},
     {"menu.mnu"},
     {},
     1,
     kBanner,
     "Not able to open menu.mnu.\n",
     {},
     "",
     ""},
    {"UnreadableInput",
     [] { std::filesystem::create_directory("menu.mnu"); },
     {"menu"},
     {},
     1,
     kBanner,
     "Not able to open menu.mnu.\n",
     {"menu.mnu"},
     "",
     ""},
    {"EmptyInput",
     [] { WriteFileBytes("menu.mnu", ""); },
     {"menu"},
     {},
     1,
     kBanner,
     "menu.mnu holds no menu items.\n",
     {"menu.mnu"},
     "",
     ""},
    {"FirstLineEmpty",
     [] { WriteFileBytes("menu.mnu", "\r\nAdd\r\n"); },
     {"menu"},
     {},
     1,
     kBanner,
     "menu.mnu holds no menu items.\n",
     {"menu.mnu"},
     "",
     ""},
    // A named pipe would keep the program waiting for a writer for ever.
    {"InputIsANamedPipe",
     [] { mkfifo("menu.mnu", 0644); },
     {"menu"},
     {},
     1,
     kBanner,
     "Not able to open menu.mnu.\n",
     {"menu.mnu"},
     "",
     ""},
    {"OutputNotCreatable",
     [] {
       WriteFileBytes("menu.mnu", "Add\n");
       std::filesystem::create_directory("menu.inc");
     },
     {"menu"},
     {},
     1,
     kBanner + kWriting,
     "Not able to create menu.inc: ",
     {"menu.inc", "menu.mnu"},
     "",
     ""},
    {"WriteFailsHalfway",
     [] {
       WriteFileBytes("menu.mnu", "Add\n");
       WriteFileBytes("menu.inc", "old");
     },
     {"menu"},
     LimitFileSize(100),
     1,
     kBanner + kWriting,
     "Not able to write menu.inc: ",
     {"menu.inc", "menu.mnu"},
     "menu.inc",
     "old"},
};

class MenucastFailure : public ::testing::TestWithParam<ToolFailureCase> {};

TEST_P(MenucastFailure, ReportsItAndLeavesNoHalfWrittenFile) { ExpectToolFailure(MENUCAST_PROGRAM, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, MenucastFailure, ::testing::ValuesIn(kFailureCases),
                         [](const auto& test) { return test.param.Name; });

TEST(Menucast, ReplacesAnOlderIncludeFile) {
  TempFolder folder;
  WriteFileBytes("menu.mnu", "Add\nQuit\n");
  WriteFileBytes("menu.inc", std::string(5000, 'x'));

  ASSERT_EQ(RunProgram(MENUCAST_PROGRAM, {"menu"}).ExitCode, 0);
  const std::string include = ReadFileBytes("menu.inc");
  EXPECT_EQ(include.substr(0, 36), "{ Required for using cursor keys }\r\n");
  EXPECT_EQ(include.find("xxxxxxxxxx"), std::string::npos);
}

}  // namespace
}  // namespace kovra::testing
