#include "common/terminal_locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace kovra {
namespace {

// Runs each case under LC_ALL set to `environment`, and puts the process
// back in the C locale with its old environment afterwards.
class TerminalLocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("LC_ALL")) saved_ = old;
  }
  void TearDown() override {
    if (saved_)
      setenv("LC_ALL", saved_->c_str(), 1);
    else
      unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
  }
  static void UseUnder(const char* environment) {
    setenv("LC_ALL", environment, 1);
    UseTerminalLocale();
  }
  static std::string Category(int category) { return std::setlocale(category, nullptr); }
  static std::string Codeset() { return nl_langinfo(CODESET); }

  std::optional<std::string> saved_;
};

TEST_F(TerminalLocaleTest, OnlyTheCharacterSetComesFromTheEnvironment) {
  UseUnder("C.UTF-8");
  EXPECT_EQ(Codeset(), "UTF-8");
  // Amounts are formatted and parsed with the C locale's decimal point.
  EXPECT_EQ(Category(LC_NUMERIC), "C");
  EXPECT_EQ(std::string(std::localeconv()->decimal_point), ".");
  EXPECT_EQ(Category(LC_TIME), "C");
  EXPECT_EQ(Category(LC_COLLATE), "C");
}

TEST_F(TerminalLocaleTest, ThePlainCLocaleStillDrawsInUtf8) {
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) GTEST_SKIP() << "no UTF-8 locale on this machine";
  std::setlocale(LC_CTYPE, "C");
  for (const char* environment : {"C", "POSIX", "xx_NOWHERE.ISO-8859-1"}) {
    UseUnder(environment);
    EXPECT_EQ(Codeset(), "UTF-8") << environment;
    EXPECT_EQ(Category(LC_NUMERIC), "C") << environment;
  }
}

}  // namespace
}  // namespace kovra
