/*
 * Checks the reading of the compiler switch file, which either gives directives, options and a
 * list of ignored switches, or an error and no switches at all.
 */
#include "makepro/compiler_options_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovra {
namespace {

// Twelve switches of five characters each, the leading space included, in a fixed order.
constexpr const char* kDefaults = " /$A+ /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-";

TEST(CompilerOptionsFile, DefaultsBecomeDirectivesAndTheDebugOption) {
  const CompilerOptionsReading reading = ReadCompilerOptions(kDefaults);
  ASSERT_TRUE(reading.Switches) << reading.Error;
  // B, I, R, S and V turn into directives, D+ becomes -g, and the other six are only reported as
  // ignored.
  EXPECT_EQ(reading.Switches->Directives, "{$B+}{$I+}{$R+}{$S+}{$V-}");
  EXPECT_EQ(reading.Switches->Options, std::vector<std::string>{"-g"});
  EXPECT_EQ(reading.Switches->Ignored, "/$A+ /$E- /$F- /$L- /$N- /$O-");
}

TEST(CompilerOptionsFile, EverySwitchTurnedOver) {
  const CompilerOptionsReading reading =
      ReadCompilerOptions(" /$A- /$B- /$D- /$E+ /$F+ /$I- /$L+ /$N+ /$O+ /$R- /$S- /$V+\r\n");
  ASSERT_TRUE(reading.Switches) << reading.Error;
  EXPECT_EQ(reading.Switches->Directives, "{$B-}{$I-}{$R-}{$S-}{$V+}");
  // D- adds no option, where D+ gave -g. The single line end after the last switch is accepted.
  EXPECT_TRUE(reading.Switches->Options.empty());
  EXPECT_EQ(reading.Switches->Ignored, "/$A- /$E+ /$F+ /$L+ /$N+ /$O+");
}

class DamagedCompilerOptions : public ::testing::TestWithParam<std::string> {};

TEST_P(DamagedCompilerOptions, AreRefused) {
  const CompilerOptionsReading reading = ReadCompilerOptions(GetParam());
  EXPECT_FALSE(reading.Switches);
  EXPECT_NE(reading.Error.find("COMPILER.OPT is damaged"), std::string::npos);
}

// Each entry breaks one rule: leading space, number of switches, order, sign, capital letters, or
// a single line end. The 60 zero bytes have the same length as the valid line, so length alone is
// not enough.
INSTANTIATE_TEST_SUITE_P(Files, DamagedCompilerOptions,
                         ::testing::Values("", std::string(kDefaults).substr(1), std::string(kDefaults) + " /$X+",
                                           " /$B+ /$A+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-",
                                           " /$A* /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-",
                                           " /$a+ /$b+ /$d+ /$e- /$f- /$i+ /$l- /$n- /$o- /$r+ /$s+ /$v-",
                                           std::string(kDefaults) + "\r\n\r\n", std::string(60, '\0')));

}  // namespace
}  // namespace kovra
