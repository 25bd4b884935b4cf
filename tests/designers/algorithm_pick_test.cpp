/*
 * Runs the algorithm picker on a toolbox file of numbered records with scripted keys, then reads
 * the module's token file and the screen. StoreAlgorithms writes the toolbox, and Pick plays the
 * keys against the fixture's module ALGO, whose mark goes to ALGO.TKN. To see a page while a key
 * is awaited, a test lets the script run out and catches ScriptExhausted.
 */
#include "designers/algorithm_pick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console.h"
#include "reference/algorithm_record.h"
#include "tests/designers/designer_fixtures.h"
#include "tests/support/screen_text.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using namespace kovra::testing;

void StoreAlgorithms(int count) {
  std::vector<AlgorithmRecord> algorithms(static_cast<std::size_t>(count));
  // The text counts from 1 like the record number, so SORT 2 is the record whose mark writes 2.
  for (int i = 0; i < count; ++i) algorithms[static_cast<std::size_t>(i)].Line(1) = "SORT " + std::to_string(i + 1);
  WriteFileBytes(AlgorithmFileName, BytesOf(algorithms));
}

class PickAlgorithmTest : public ::testing::Test {
 protected:
  ScriptedBackend& Pick(const std::string& keys) {
    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(keys);
    PickAlgorithm(module_);
    // Every key must be used, so a picker that leaves too early fails here.
    EXPECT_EQ(script.KeysLeft(), 0u);
    return script;
  }

  TempFolder folder_;
  ModuleRecord module_ = ModuleFile("ALGO", ModuleAlgorithm);
};

TEST_F(PickAlgorithmTest, MarkingWritesTheRecordNumber) {
  StoreAlgorithms(3);
  // The n passes over the first algorithm and the m marks the second, which ends the picking: row
  // 7, where the third would stand, stays empty.
  Pick("nm");
  EXPECT_EQ(ReadFileBytes("ALGO.TKN"), "2\r\n");
  EXPECT_EQ(TrimmedRow(1), "********* PICKING THE ALGORITHM TO USE *********");
  EXPECT_EQ(TrimmedRow(2), "PRESS [M] TO MARK THE ALGORITHM (ONLY 1 CHOICE)");
  EXPECT_EQ(TrimmedRow(3), "PRESS [X] TO EXIT, ABORT FUNCTION");
  EXPECT_EQ(TrimmedRow(5), "  1                          SORT 1 (PRESS [M] / [X] / Any Key continues)N");
  EXPECT_EQ(TrimmedRow(6), "  2                          SORT 2 (PRESS [M] / [X] / Any Key continues)M");
  EXPECT_EQ(TrimmedRow(7), "");
}

TEST_F(PickAlgorithmTest, TheFourteenthAfterOnePageOfEleven) {
  StoreAlgorithms(20);
  // Thirteen blanks pass algorithms 1 to 13. The first eleven fill rows 5 to 15; the twelfth
  // starts a new page on row 5, which puts the fourteenth on row 7.
  Pick(std::string(13, ' ') + "M");
  EXPECT_EQ(ReadFileBytes("ALGO.TKN"), "14\r\n");
  EXPECT_EQ(ScreenText(1, 5, 10), " 12       ");
  EXPECT_EQ(ScreenText(1, 7, 3), " 14");
  EXPECT_EQ(TrimmedRow(8), "");
  EXPECT_EQ(TrimmedRow(15), "");

  InstallScriptedConsole().Text(std::string(11, ' '));
  EXPECT_THROW(PickAlgorithm(module_), ScriptExhausted);
  EXPECT_EQ(ScreenText(1, 5, 3), " 12");  // the page was cleared after the eleventh
  EXPECT_EQ(TrimmedRow(6), "");
}

TEST_F(PickAlgorithmTest, LeavingWithoutAMarkKeepsTheTokenFile) {
  StoreAlgorithms(3);
  WriteFileBytes("ALGO.TKN", "1\r\n");
  Pick("x");  // lower case
  EXPECT_EQ(ReadFileBytes("ALGO.TKN"), "1\r\n");
  EXPECT_EQ(TrimmedRow(5).back(), 'X');
  // One key for each of the three records, none of them M or X.
  Pick("abc");  // the file ends
  EXPECT_EQ(ReadFileBytes("ALGO.TKN"), "1\r\n");
}

// The Right arrow's scan code is the code of "M", Alt-X's is not "X": an
// extended key only goes on to the next algorithm.
TEST_F(PickAlgorithmTest, AnExtendedKeyIsNoAnswer) {
  StoreAlgorithms(2);
  ScriptedBackend& script = InstallScriptedConsole();
  script.Extended(ScanCode::Right).Extended(ScanCode::AltLetter('X'));
  PickAlgorithm(module_);
  EXPECT_EQ(FolderContents(), std::vector<std::string>{AlgorithmFileName});
  // The row still ends with the prompt's bracket: an extended key is not echoed.
  EXPECT_EQ(TrimmedRow(5).back(), ')');
}

TEST_F(PickAlgorithmTest, NoToolboxFileOrAnEmptyOneShowsNothing) {
  InstallScriptedConsole().Text("hello");
  Crt().WriteAt(1, 1, "UNTOUCHED");
  PickAlgorithm(module_);
  EXPECT_EQ(TrimmedRow(1), "UNTOUCHED");
  WriteFileBytes(AlgorithmFileName, std::string(929, 'a'));  // no whole record
  PickAlgorithm(module_);
  EXPECT_EQ(TrimmedRow(1), "UNTOUCHED");
  EXPECT_EQ(FolderContents(), std::vector<std::string>{AlgorithmFileName});
}

}  // namespace
}  // namespace kovra
