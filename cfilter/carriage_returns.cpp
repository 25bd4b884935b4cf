#include "cfilter/carriage_returns.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kovra {

namespace {

constexpr unsigned char kCarriageReturn = 13;

#if defined(__SSE2__)

// Copies [from, fromEnd) to out without its carriage returns: each step
// stores 16 bytes and keeps those before the first carriage return among
// them. Reads up to 16 bytes past fromEnd; returns the end of what it kept.
unsigned char* CopyWithout(const unsigned char* from, const unsigned char* fromEnd, unsigned char* out) {
  const __m128i carriageReturns = _mm_set1_epi8(static_cast<char>(kCarriageReturn));
  while (from < fromEnd) {
    const auto left = static_cast<std::size_t>(fromEnd - from);
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, carriageReturns))) &
                           (left >= 16 ? 0xFFFFu : (1u << left) - 1);
    const std::size_t kept =
        found != 0 ? static_cast<std::size_t>(std::countr_zero(found)) : std::min<std::size_t>(16, left);
    out += kept;
    from += kept + (found != 0);
  }
  return out;
}

#else

unsigned char* CopyWithout(const unsigned char* from, const unsigned char* fromEnd, unsigned char* out) {
  for (; from != fromEnd; ++from) {
    *out = *from;
    out += *from != kCarriageReturn;
  }
  return out;
}

#endif

}  // namespace

unsigned char* CarriageReturnDropper::Drop(unsigned char* begin, unsigned char* end) {
  auto* const first =
      static_cast<unsigned char*>(std::memchr(begin, kCarriageReturn, static_cast<std::size_t>(end - begin)));
  if (!first) return end;
  const auto rest = static_cast<std::size_t>(end - first);
  std::memcpy(aside_.data(), first, rest);
  return CopyWithout(aside_.data(), aside_.data() + rest, first);
}

}  // namespace kovra
