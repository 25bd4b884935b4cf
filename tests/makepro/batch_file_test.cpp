/*
 * Feeds batch file texts to MainModuleOfBatchFile and checks the MainModule it returns. The table
 * pairs each text with the name expected, and a separate test checks how a refused name is quoted
 * in the error.
 */
#include "makepro/batch_file.h"

#include <gtest/gtest.h>

#include <string>

namespace kovra {
namespace {

struct BatchCase {
  std::string Contents;
  std::string Name;  // empty: refused
};

class BatchFile : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchFile, GivesThePlainNameOfTheMainModuleOrRefuses) {
  // A name and an error exclude each other: the error must be empty exactly when a name is
  // expected, so a refusal without a reason fails too.
  const MainModule main = MainModuleOfBatchFile(GetParam().Contents);
  EXPECT_EQ(main.Name, GetParam().Name);
  EXPECT_EQ(main.Error.empty(), !GetParam().Name.empty()) << main.Error;
}

// Case, a missing line end, a trailing blank and a second line are accepted; a path, an option, an
// extension or 65 letters are not.
INSTANTIATE_TEST_SUITE_P(
    Lines, BatchFile,
    ::testing::Values(BatchCase{"TPC /B /$V- < COMPILER.OPT MAIN\r\n", "MAIN"},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT ORDERS", "ORDERS"},
                      BatchCase{"tpc /b /$v- < compiler.opt my_sys-2\n", "my_sys-2"},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT MAIN \r\nsecond line\r\n", "MAIN"}, BatchCase{"", ""},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT \r\n", ""}, BatchCase{"FPC MAIN\r\n", ""},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT ../MAIN\r\n", ""},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT /etc/passwd\r\n", ""},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT -oX MAIN\r\n", ""},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT -Fu/tmp\r\n", ""},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT MAIN;rm\r\n", ""},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT MAIN.PAS\r\n", ""},
                      BatchCase{"TPC /B /$V- < COMPILER.OPT " + std::string(65, 'A') + "\r\n", ""}));

// ESC and BEL each become a question mark, so the message cannot send the terminal a control
// sequence.
TEST(BatchFile, ARefusedNameIsShownWithoutItsControlCharacters) {
  const MainModule main = MainModuleOfBatchFile("TPC /B /$V- < COMPILER.OPT A\x1b]0;X\x07\r\n");
  EXPECT_NE(main.Error.find("\"A?]0;X?\""), std::string::npos) << main.Error;
}

}  // namespace
}  // namespace kovra
