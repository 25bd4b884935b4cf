#include "shell/amount_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "shell/number_entry.h"

namespace kovra {
namespace {

std::string Formatted(const char* format, int precision, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, precision, value);
  return text;
}

// Optional sign, digits with at most one point (at least one digit), then
// an optional exponent: e or E, optional sign, digits.
bool IsDecimalNumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissaDigits = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissaDigits += digits();
  }
  if (mantissaDigits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == text.size();
}

}  // namespace

// Cents are rounded half away from zero, as money is (1234.125 is 1234.13);
// printf alone would round such exact halves to even. The amount times 100
// is exact in a long double of 60 bits or more, so the halves are found
// exactly, and the cents divided by 100 print as those cents.
std::string MoneyText(double amount) {
  static_assert(std::numeric_limits<long double>::digits >= 60);
  const long double cents = std::round(static_cast<long double>(amount) * 100.0L);
  char text[64];
  std::snprintf(text, sizeof text, "%.2Lf", cents / 100.0L);
  return text;
}

std::string MoneyText(const Real48& amount) { return MoneyText(amount.ToDouble()); }

Real48 AmountFromText(std::string_view text) {
  Real48 amount;
  text = WithoutLeadingBlanks(text);
  if (!IsDecimalNumber(text)) return amount;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return amount;
  if (!Real48::FromDouble(value, amount)) return Real48{};
  return amount;
}

std::string AmountEntryText(const Real48& amount) {
  const double value = amount.ToDouble();
  const auto fits = [](const std::string& text) { return text.size() <= static_cast<std::size_t>(AmountEntryLength); };
  const auto givesBack = [&](const std::string& text) {
    return fits(text) && std::memcmp(AmountFromText(text).Bytes(), amount.Bytes(), sizeof(Real48)) == 0;
  };
  std::string text = MoneyText(value);
  if (givesBack(text)) return text;
  // More decimals than two were typed: the fewest digits that read back as
  // the same amount.
  for (int precision = 1; precision <= 12; ++precision) {
    std::string exact = Formatted("%.*g", precision, value);
    if (givesBack(exact)) return exact;
  }
  for (int precision = 12; !fits(text) && precision > 0; --precision) text = Formatted("%.*g", precision, value);
  return text;
}

}  // namespace kovra
