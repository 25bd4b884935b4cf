#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "cfilter/byte_rules.h"
#include "cfilter/rewrite.h"

namespace kovra {

// The byte rules worked out for every byte that can follow, so that the
// filter handles a rewritten byte with one table look-up and no branch.
// Two bytes in a row that are each rewritten alone (a line feed and a tab,
// say) are handled as one: their texts are simply put together.

// The byte after a rewritten one is used with it.
constexpr bool TakesNext(unsigned char byte, unsigned char next) {
  return LooksAhead(byte) || (IsRewrittenAlone(byte) && IsRewrittenAlone(next));
}

namespace rule_forms_detail {

// What a rewritten byte followed by next becomes: one byte used, or two
// when it takes the next one.
constexpr Rewrite MakeRuleForm(unsigned char byte, unsigned char next) {
  const ByteRule& rule = kByteRules[byte];
  Rewrite form;
  const bool paired = next == rule.Partner;
  form.Append(paired ? rule.Paired.View() : rule.Alone.View());
  if (rule.LooksAhead && !paired) form.Append(kPassedOn[next].View());
  if (!rule.LooksAhead && TakesNext(byte, next)) form.Append(kByteRules[next].Alone.View());
  form.Used = TakesNext(byte, next) ? 2 : 1;
  return form;
}

}  // namespace rule_forms_detail

// The row of kRuleForms for each byte value; only rewritten bytes have one.
inline constexpr std::array<std::uint8_t, 256> kRuleFormRow = [] {
  std::array<std::uint8_t, 256> rows{};
  for (std::size_t row = 0; row < kRewrittenBytes.size(); ++row)
    rows[kRewrittenBytes[row]] = static_cast<std::uint8_t>(row);
  return rows;
}();

// kRuleForms[kRuleFormRow[byte]][next]: what byte, followed by next, becomes.
inline constexpr auto kRuleForms = [] {
  std::array<std::array<Rewrite, 256>, kRewrittenBytes.size()> forms{};
  for (std::size_t row = 0; row < kRewrittenBytes.size(); ++row) {
    for (int next = 0; next < 256; ++next) {
      forms[row][next] = rule_forms_detail::MakeRuleForm(kRewrittenBytes[row], static_cast<unsigned char>(next));
    }
  }
  return forms;
}();

static_assert(
    [] {
      for (const auto& row : kRuleForms) {
        for (const Rewrite& form : row) {
          if (!KeepsToMostWritten(form)) return false;
        }
      }
      return true;
    }(),
    "no rule writes more than kMostWrittenPerByte for each byte it uses");

}  // namespace kovra
