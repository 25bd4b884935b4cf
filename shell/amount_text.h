#pragma once
#include <string>
#include <string_view>

#include "common/real48.h"

// Dollar amounts as the screens and letters write them and as they are
// typed into the 12-character amount entry.
namespace kovra {

inline constexpr int AmountEntryLength = 12;

// Two decimals, no field width: 12.5 is "12.50"; half a cent rounds away
// from zero (0.125 is "0.13").
std::string MoneyText(double amount);
std::string MoneyText(const Real48& amount);

// A typed amount: leading blanks, then a decimal number with an optional
// sign, fraction and exponent, nothing else. Text that is no such number, or one too large
// for the 6-byte real, gives 0.
Real48 AmountFromText(std::string_view text);

// The text the amount entry starts from for a stored amount: its two-decimal
// form when that reads back as the same amount, otherwise the shortest form
// that does (an amount typed with more decimals), so that Enter alone keeps
// the amount; only an amount that no 12 characters give back exactly (one
// not typed here) gets the nearest form that fits.
std::string AmountEntryText(const Real48& amount);

}  // namespace kovra
