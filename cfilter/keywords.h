#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "cfilter/letters.h"

namespace kovra {

// An identifier that is rewritten, with its letters packed into an integer,
// the last letter in the lowest byte, and the mask of those bytes.
struct Keyword {
  std::string_view C;
  std::string_view Pascal;
  std::uint64_t Packed = 0;
  std::uint64_t Mask = 0;
};

constexpr Keyword MakeKeyword(std::string_view c, std::string_view pascal) {
  Keyword keyword{c, pascal};
  for (const char letter : c) keyword.Packed = keyword.Packed << 8 | static_cast<unsigned char>(letter);
  keyword.Mask = (std::uint64_t{1} << (8 * c.size())) - 1;
  return keyword;
}

// Exact, case-sensitive matches of a whole identifier.
inline constexpr std::array<Keyword, 3> kKeywords{
    MakeKeyword("while", "WHILE"),
    MakeKeyword("scanf", "readln"),
    MakeKeyword("printf", "writeln"),
};

// The last bytes that went into identifiers or ended them, newest in the
// lowest byte: enough to see a keyword with the byte before it. A byte that
// can start no identifier (one consumed as look-ahead) enters as 0.
class RecentBytes {
 public:
  void Push(unsigned char byte) { bytes_ = bytes_ << 8 | byte; }

  // The byte of a rule; for a rule that consumed the next byte, two bytes
  // that start no identifier instead. Without a branch.
  void PushRule(unsigned char byte, bool lookAhead) {
    const int shift = lookAhead ? 16 : 8;
    const std::uint64_t added = lookAhead ? 0 : byte;
    bytes_ = bytes_ << shift | added;
  }

  // A quick test that nearly every byte fails: the recent bytes end with a
  // keyword's letters.
  bool MayEndKeyword() const { return MayEnd(std::make_index_sequence<kKeywords.size()>()); }

  // The keyword whose letters the recent bytes end with, with no letter
  // before them; null when there is none. The keyword is a whole identifier
  // when the byte that comes next is no letter either.
  const Keyword* EndingKeyword() const {
    for (const Keyword& keyword : kKeywords) {
      const auto before = static_cast<unsigned char>(bytes_ >> (8 * keyword.C.size()));
      if ((bytes_ & keyword.Mask) == keyword.Packed && !kIsLetter[before]) return &keyword;
    }
    return nullptr;
  }

 private:
  // One comparison with constants for each keyword, without a loop.
  template <std::size_t... Index>
  bool MayEnd(std::index_sequence<Index...>) const {
    return (((bytes_ & kKeywords[Index].Mask) == kKeywords[Index].Packed) | ...);
  }

  std::uint64_t bytes_ = 0;
};

static_assert([] {
  for (const Keyword& keyword : kKeywords) {
    if (keyword.C.size() >= sizeof(std::uint64_t)) return false;
  }
  return true;
}(), "each keyword fits in the recent bytes with the byte before it");

}  // namespace kovra
