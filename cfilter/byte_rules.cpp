/*
 * Builds the table that gives each byte value its rewriting from C to Pascal. Every entry first
 * becomes a plain copy of its byte, and the special entries are then overwritten, so the loop has
 * to come first.
 */
#include "cfilter/byte_rules.h"

#include "cfilter/letters.h"

namespace kovra {

namespace {

// The byte itself followed by the next byte, whatever it is.
constexpr void PassPair(ByteRule& rule) { rule.LooksAhead = true; }

constexpr void Pair(ByteRule& rule, char partner, std::string_view paired, std::string_view alone) {
  rule.LooksAhead = true;
  rule.Partner = static_cast<unsigned char>(partner);
  rule.Paired = paired;
  rule.Alone = alone;
}

constexpr std::array<ByteRule, 256> MakeByteRules() {
  std::array<ByteRule, 256> rules{};
  for (int byte = 0; byte < 256; ++byte) {
    // Has no terminating zero, so the length is passed explicitly; that also keeps byte 0 as a
    // text of length 1.
    const char itself[] = {static_cast<char>(byte)};
    rules[byte].Alone = std::string_view(itself, 1);
    rules[byte].EndsIdentifier = !kIsLetter[byte];
  }
  rules['\n'].Alone = "\r\n";
  rules[kCarriageReturn].Alone = "";
  rules[kCarriageReturn].StreamControl = true;
  rules[kCarriageReturn].EndsIdentifier = false;
  rules[kCtrlZ].StreamControl = true;

  rules['\t'].Alone = "  ";
  rules['"'].Alone = "'";
  rules['{'].Alone = "BEGIN";
  rules['}'].Alone = "END;";
  // A pair replaces both texts: "==" becomes "=", while a single "=" becomes ":=".
  Pair(rules['='], '=', "=", ":=");
  PassPair(rules['<']);
  PassPair(rules['>']);
  Pair(rules['!'], '=', "<>", "!");
  Pair(rules['&'], '&', "AND  ", "&");
  Pair(rules['|'], '|', "OR  ", "|");
  Pair(rules['('], ')', "", "(");
  Pair(rules['/'], '*', "{", "/");
  Pair(rules['*'], '/', "}", "*");
  return rules;
}

}  // namespace

const std::array<ByteRule, 256> kByteRules = MakeByteRules();

}  // namespace kovra
