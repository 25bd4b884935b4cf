#pragma once
#include <string>
#include <string_view>

#include "common/real48.h"

// Dollar amounts as the screens and letters write them and as they are
// typed into the 12-character amount entry.
namespace kovra {

inline constexpr int AmountEntryLength = 12;

// Two decimals, no field width: 12.5 is "12.50".
std::string MoneyText(double amount);
std::string MoneyText(const Real48& amount);

// A typed amount: a decimal number with an optional sign, fraction and
// exponent, nothing else. Text that is no such number, or one too large
// for the 6-byte real, gives 0.
Real48 AmountFromText(std::string_view text);

// The text the amount entry starts from for a stored amount: its two-decimal
// form, or, where that is longer than the entry, a shorter form of the same
// value, so that Enter alone keeps the amount.
std::string AmountEntryText(const Real48& amount);

}  // namespace kovra
