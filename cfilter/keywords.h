#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "cfilter/letters.h"
#include "cfilter/rewrite.h"

namespace kovra {

// An identifier that is rewritten.
struct Keyword {
  std::string_view C;
  // Written for it; it uses the keyword's letters.
  Rewrite Pascal;
};

constexpr Keyword MakeKeyword(std::string_view c, std::string_view pascal) {
  Keyword keyword{c, {}};
  keyword.Pascal.Append(pascal);
  keyword.Pascal.Used = static_cast<std::uint8_t>(c.size());
  return keyword;
}

// Exact, case-sensitive matches of a whole identifier.
inline constexpr std::array<Keyword, 3> kKeywords{
    MakeKeyword("while", "WHILE"),
    MakeKeyword("scanf", "readln"),
    MakeKeyword("printf", "writeln"),
};

static_assert(
    [] {
      for (const Keyword& keyword : kKeywords) {
        if (!KeepsToMostWritten(keyword.Pascal)) return false;
      }
      return true;
    }(),
    "no keyword is written more than kMostWrittenPerByte for each letter");

// The longest keyword: how far past its first letter a keyword is looked at,
// the byte after it included.
inline constexpr std::size_t kLongestKeyword = [] {
  std::size_t longest = 0;
  for (const Keyword& keyword : kKeywords) longest = keyword.C.size() > longest ? keyword.C.size() : longest;
  return longest;
}();
static_assert(kLongestKeyword < sizeof(std::uint64_t), "a keyword and the byte after it are read as one word");

namespace keywords_detail {

// The letters of a keyword as the eight bytes read from where it starts,
// and the mask of those letters.
struct KeywordWord {
  std::uint64_t Letters = 0;
  std::uint64_t Mask = 0;
};

constexpr KeywordWord MakeKeywordWord(std::string_view letters) {
  std::array<unsigned char, 8> bytes{};
  std::array<unsigned char, 8> mask{};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    bytes[i] = static_cast<unsigned char>(letters[i]);
    mask[i] = 0xFF;
  }
  return {std::bit_cast<std::uint64_t>(bytes), std::bit_cast<std::uint64_t>(mask)};
}

inline constexpr auto kKeywordWords = [] {
  std::array<KeywordWord, kKeywords.size()> words{};
  for (std::size_t i = 0; i < kKeywords.size(); ++i) words[i] = MakeKeywordWord(kKeywords[i].C);
  return words;
}();

template <std::size_t... Index>
const Keyword* KeywordAt(const unsigned char* text, std::index_sequence<Index...>) {
  std::uint64_t word;
  std::memcpy(&word, text, sizeof word);
  const Keyword* found = nullptr;
  ((found = (word & kKeywordWords[Index].Mask) == kKeywordWords[Index].Letters ? &kKeywords[Index] : found), ...);
  return found && !kIsLetter[text[found->C.size()]] ? found : nullptr;
}

}  // namespace keywords_detail

// The keyword spelled from text on, when no letter follows it; null when
// there is none. Whether a letter comes before it is for the caller to say.
// Reads eight bytes from text.
inline const Keyword* KeywordAt(const unsigned char* text) {
  return keywords_detail::KeywordAt(text, std::make_index_sequence<kKeywords.size()>());
}

}  // namespace kovra
