#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kovra {

// A string of at most N characters stored as a record field: one length
// byte followed by N character bytes, alignment 1, no padding. Characters
// after the length carry no meaning and keep whatever they held; a length
// byte above N (a damaged file) is read as N, so no access ever leaves the
// field.
template <std::size_t N>
class PString {
  static_assert(N >= 1 && N <= 255, "the length must fit in one byte");

 public:
  static constexpr std::size_t Capacity = N;

  // Stores the text, cut to N characters; the bytes after it are kept.
  PString& operator=(std::string_view text) {
    const std::size_t length = std::min(text.size(), N);
    if (length > 0) std::memmove(bytes_ + 1, text.data(), length);  // the text may be this string
    bytes_[0] = static_cast<std::uint8_t>(length);
    return *this;
  }

  std::size_t Length() const { return std::min<std::size_t>(bytes_[0], N); }
  bool Empty() const { return Length() == 0; }
  // Sets the length byte alone, clamped to N.
  void SetLength(std::size_t length) { bytes_[0] = static_cast<std::uint8_t>(std::min(length, N)); }

  std::string_view View() const { return {Chars(), Length()}; }
  std::string str() const { return std::string(View()); }

  // The whole field: the length byte, then the N character bytes.
  std::uint8_t* Bytes() { return bytes_; }
  const std::uint8_t* Bytes() const { return bytes_; }
  // The N character bytes, including those after the length.
  char* Chars() { return reinterpret_cast<char*>(bytes_ + 1); }
  const char* Chars() const { return reinterpret_cast<const char*>(bytes_ + 1); }

  friend bool operator==(const PString& a, std::string_view b) { return a.View() == b; }

 private:
  std::uint8_t bytes_[N + 1] = {};
};

}  // namespace kovra
