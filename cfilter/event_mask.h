#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cfilter/byte_rules.h"
#include "cfilter/keywords.h"

namespace kovra {

// The bytes of text that the filter must stop at, found many at a time: a
// byte with a rule, and a letter that may start a keyword (it and the last
// letter of the keyword are in place). Every other byte is copied as it is.

// Bytes that one mask covers.
inline constexpr std::size_t kMaskBytes = 64;
// Bytes after the covered ones that a mask reads as well.
inline constexpr std::size_t kMaskReadsAfter = kLongestKeyword - 1;

// Bit i stands for byte i of the text.
struct EventBits {
  // The bytes to stop at.
  std::uint64_t Events = 0;
  // The bytes with a rule that looks ahead (some of the events).
  std::uint64_t LooksAhead = 0;
  // The bytes rewritten alone, whatever follows them (some of the events).
  std::uint64_t RewrittenAlone = 0;
  // The letters that may start a keyword (the other events have rules).
  std::uint64_t KeywordStarts = 0;
};

namespace event_mask_detail {

#if defined(__SSE2__)

inline constexpr auto kLookAheadBytes = BytesWhere<LooksAhead>();
inline constexpr auto kRewrittenAloneBytes = BytesWhere<IsRewrittenAlone>();

inline __m128i Equal(__m128i bytes, unsigned char value) {
  return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(value)));
}

template <const auto& kValues, std::size_t... Index>
inline __m128i EqualAny(__m128i bytes, std::index_sequence<Index...>) {
  __m128i found = _mm_setzero_si128();
  ((found = _mm_or_si128(found, Equal(bytes, kValues[Index]))), ...);
  return found;
}

template <std::size_t... Index>
inline __m128i KeywordStarts(const unsigned char* text, __m128i bytes, std::index_sequence<Index...>) {
  __m128i found = _mm_setzero_si128();
  const auto lastLetters = [text](const Keyword& keyword) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + keyword.C.size() - 1));
  };
  ((found = _mm_or_si128(found, _mm_and_si128(Equal(bytes, static_cast<unsigned char>(kKeywords[Index].C.front())),
                                              Equal(lastLetters(kKeywords[Index]),
                                                    static_cast<unsigned char>(kKeywords[Index].C.back()))))),
   ...);
  return found;
}

inline std::uint64_t Bits(__m128i found) { return static_cast<std::uint16_t>(_mm_movemask_epi8(found)); }

inline EventBits Mask16(const unsigned char* text) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
  const __m128i looksAhead = EqualAny<kLookAheadBytes>(bytes, std::make_index_sequence<kLookAheadBytes.size()>());
  const __m128i rewrittenAlone =
      EqualAny<kRewrittenAloneBytes>(bytes, std::make_index_sequence<kRewrittenAloneBytes.size()>());
  const __m128i keywordStarts = KeywordStarts(text, bytes, std::make_index_sequence<kKeywords.size()>());
  const __m128i events = _mm_or_si128(_mm_or_si128(looksAhead, rewrittenAlone), keywordStarts);
  return {Bits(events), Bits(looksAhead), Bits(rewrittenAlone), Bits(keywordStarts)};
}

#else

// Machines without the vector instructions test byte by byte, with a table
// of what each byte may be.
inline constexpr unsigned char kRewrittenClass = 1;
inline constexpr unsigned char kLookAheadClass = 2;
inline constexpr unsigned char kFirstLetterClass = 4;
inline constexpr unsigned char kRewrittenAloneClass = 8;

inline constexpr auto kByteClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (int byte = 0; byte < 256; ++byte) {
    if (IsRewritten(static_cast<unsigned char>(byte))) classes[byte] |= kRewrittenClass;
    if (LooksAhead(static_cast<unsigned char>(byte))) classes[byte] |= kLookAheadClass;
    if (IsRewrittenAlone(static_cast<unsigned char>(byte))) classes[byte] |= kRewrittenAloneClass;
  }
  for (const Keyword& keyword : kKeywords) classes[static_cast<unsigned char>(keyword.C.front())] |= kFirstLetterClass;
  return classes;
}();

inline bool MayStartKeyword(const unsigned char* text) {
  for (const Keyword& keyword : kKeywords) {
    if (text[0] == static_cast<unsigned char>(keyword.C.front()) &&
        text[keyword.C.size() - 1] == static_cast<unsigned char>(keyword.C.back())) {
      return true;
    }
  }
  return false;
}

inline EventBits Mask16(const unsigned char* text) {
  EventBits bits;
  for (std::size_t i = 0; i < 16; ++i) {
    const unsigned char byteClass = kByteClasses[text[i]];
    bits.Events |= std::uint64_t{(byteClass & kRewrittenClass) != 0} << i;
    bits.LooksAhead |= std::uint64_t{(byteClass & kLookAheadClass) != 0} << i;
    bits.RewrittenAlone |= std::uint64_t{(byteClass & kRewrittenAloneClass) != 0} << i;
    if ((byteClass & kFirstLetterClass) && MayStartKeyword(text + i)) bits.KeywordStarts |= std::uint64_t{1} << i;
  }
  bits.Events |= bits.KeywordStarts;
  return bits;
}

#endif

}  // namespace event_mask_detail

[[gnu::always_inline]] inline EventBits EventMask(const unsigned char* text) {
  EventBits bits;
  for (std::size_t part = 0; part < kMaskBytes; part += 16) {
    const EventBits partBits = event_mask_detail::Mask16(text + part);
    bits.Events |= partBits.Events << part;
    bits.LooksAhead |= partBits.LooksAhead << part;
    bits.RewrittenAlone |= partBits.RewrittenAlone << part;
    bits.KeywordStarts |= partBits.KeywordStarts << part;
  }
  return bits;
}

// The bytes of the mask at text whose event takes the next byte as well
// (see TakesNext); reads the byte after the mask.
inline std::uint64_t TakesNextBits(const EventBits& bits, const unsigned char* text) {
  const std::uint64_t nextRewrittenAlone = bits.RewrittenAlone >> 1 | std::uint64_t{IsRewrittenAlone(text[kMaskBytes])}
                                                                          << (kMaskBytes - 1);
  return bits.LooksAhead | (bits.RewrittenAlone & nextRewrittenAlone);
}

}  // namespace kovra
