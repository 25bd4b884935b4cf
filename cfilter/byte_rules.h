#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kovra {

// A text of at most 8 bytes, kept in place.
struct ShortText {
  std::array<char, 8> Bytes{};
  std::uint8_t Length = 0;

  constexpr ShortText() = default;
  constexpr ShortText(std::string_view text) : Length(static_cast<std::uint8_t>(text.size())) {
    for (std::size_t i = 0; i < text.size(); ++i) Bytes[i] = text[i];
  }
  template <std::size_t Size>
  constexpr ShortText(const char (&text)[Size]) : ShortText(std::string_view(text, Size - 1)) {}

  constexpr std::string_view View() const { return {Bytes.data(), Length}; }
};

// What a byte passed on unchanged becomes: the byte itself, except that a
// line feed gets its carriage return.
inline constexpr std::array<ShortText, 256> kPassedOn = [] {
  std::array<ShortText, 256> texts{};
  for (int byte = 0; byte < 256; ++byte) {
    const char itself = static_cast<char>(byte);
    texts[byte] = std::string_view(&itself, 1);
  }
  texts['\n'] = "\r\n";
  return texts;
}();

// What one byte outside an identifier becomes.
struct ByteRule {
  // Beyond every byte value.
  static constexpr unsigned kNoPartner = 256;

  // Written for the byte; for a rule that looks ahead, written when the next
  // byte does not complete the pair, and followed by that byte passed on.
  ShortText Alone;
  // The rule consumes the next byte of the input.
  bool LooksAhead = false;
  // The next byte that makes a pair with this one, or kNoPartner.
  unsigned Partner = kNoPartner;
  // Written for the pair.
  ShortText Paired;
};

namespace byte_rules_detail {

// The byte itself, or the pair of it and partner written as paired.
constexpr ByteRule Pair(char byte, unsigned partner, std::string_view paired) {
  ByteRule rule;
  rule.Alone = kPassedOn[static_cast<unsigned char>(byte)];
  rule.LooksAhead = true;
  rule.Partner = partner;
  rule.Paired = paired;
  return rule;
}

// The byte itself followed by the next byte, whatever it is.
constexpr ByteRule PassPair(char byte) { return Pair(byte, ByteRule::kNoPartner, ""); }

constexpr std::array<ByteRule, 256> MakeByteRules() {
  std::array<ByteRule, 256> rules{};
  for (int byte = 0; byte < 256; ++byte) rules[byte].Alone = kPassedOn[byte];
  rules['\t'].Alone = "  ";
  rules['"'].Alone = "'";
  rules['{'].Alone = "BEGIN";
  rules['}'].Alone = "END;";
  rules['='] = Pair('=', '=', "=");
  rules['='].Alone = ":=";
  rules['<'] = PassPair('<');
  rules['>'] = PassPair('>');
  rules['!'] = Pair('!', '=', "<>");
  rules['&'] = Pair('&', '&', "AND  ");
  rules['|'] = Pair('|', '|', "OR  ");
  rules['('] = Pair('(', ')', "");
  rules['/'] = Pair('/', '*', "{");
  rules['*'] = Pair('*', '/', "}");
  return rules;
}

}  // namespace byte_rules_detail

// The rule of every byte value.
inline constexpr std::array<ByteRule, 256> kByteRules = byte_rules_detail::MakeByteRules();

// A byte whose rule does more than copy it.
constexpr bool IsRewritten(unsigned char byte) {
  const ByteRule& rule = kByteRules[byte];
  const char itself = static_cast<char>(byte);
  return rule.LooksAhead || rule.Alone.View() != std::string_view(&itself, 1);
}

constexpr bool LooksAhead(unsigned char byte) { return kByteRules[byte].LooksAhead; }

// A byte rewritten by itself, whatever follows it.
constexpr bool IsRewrittenAlone(unsigned char byte) { return IsRewritten(byte) && !LooksAhead(byte); }

// The byte values for which Holds is true, in order.
template <bool (*Holds)(unsigned char)>
constexpr auto BytesWhere() {
  constexpr std::size_t count = [] {
    std::size_t found = 0;
    for (int byte = 0; byte < 256; ++byte) found += Holds(static_cast<unsigned char>(byte));
    return found;
  }();
  std::array<unsigned char, count> bytes{};
  std::size_t next = 0;
  for (int byte = 0; byte < 256; ++byte) {
    if (Holds(static_cast<unsigned char>(byte))) bytes[next++] = static_cast<unsigned char>(byte);
  }
  return bytes;
}

inline constexpr auto kRewrittenBytes = BytesWhere<IsRewritten>();

}  // namespace kovra
