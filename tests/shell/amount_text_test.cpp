#include "shell/amount_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "common/real48.h"

namespace kovra {
namespace {

Real48 Dollars(double amount) {
  Real48 value;
  Real48::FromDouble(amount, value);
  return value;
}

TEST(AmountText, TypedAmounts) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case& c :
       {Case{"12.5", 12.5}, Case{"-4", -4}, Case{"+4", 4}, Case{".25", 0.25}, Case{"3.", 3}, Case{"1e3", 1000},
        Case{"abc", 0}, Case{"", 0}, Case{"12,50", 0}, Case{"1e", 0}, Case{"1e99", 0}, Case{"inf", 0}, Case{"nan", 0},
        // Blanks before the number are skipped, blanks after it are not.
        Case{" 12", 12}, Case{"   -1.5", -1.5}, Case{"12 ", 0}, Case{"1 2", 0}, Case{" ", 0}}) {
    EXPECT_DOUBLE_EQ(AmountFromText(c.text).ToDouble(), c.value) << c.text;
  }
  EXPECT_EQ(MoneyText(12.5), "12.50");
  EXPECT_EQ(MoneyText(0.0), "0.00");
}

TEST(AmountText, EntryTextKeepsTheAmountWithinTwelveCharacters) {
  for (double amount : {0.0, 12.5, 999999999.99, 999999999999.0, 1e30, -123456789.5}) {
    const std::string text = AmountEntryText(Dollars(amount));
    EXPECT_LE(text.size(), 12u) << amount;
    EXPECT_NEAR(AmountFromText(text).ToDouble(), amount, std::abs(amount) * 1e-11) << text;
  }
  EXPECT_EQ(AmountEntryText(Dollars(12.5)), "12.50");
}

// Enter alone at the price keeps the stored amount to the last bit, also
// when it was typed with more than two decimals.
TEST(AmountText, EntryTextOfATypedAmountGivesTheSameAmountBack) {
  for (const char* typed : {"12.345", "0.125", "-0.005", "1.23456789", "99999999.999", "1e30", "150"}) {
    const Real48 stored = AmountFromText(typed);
    const std::string text = AmountEntryText(stored);
    EXPECT_LE(text.size(), 12u) << typed;
    EXPECT_EQ(std::memcmp(AmountFromText(text).Bytes(), stored.Bytes(), 6), 0) << typed << " became " << text;
  }
  EXPECT_EQ(AmountEntryText(AmountFromText("150")), "150.00");
}

}  // namespace
}  // namespace kovra
