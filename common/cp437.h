#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kovra {

// The glyph that code page 437 shows for a byte (the control range 1..31
// shows its pictures, 0 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t byte);

// The code page 437 byte for a Unicode character, or -1 when the code page
// has no such character.
int UnicodeToCp437(char32_t ch);

// A character in UTF-8 (characters of the Basic Multilingual Plane).
std::string Utf8(char32_t ch);

// Code page 437 text in UTF-8, every byte as the screen shows it.
std::string Cp437TextToUtf8(std::string_view text);

// The byte's glyph in UTF-8, into `out` (1 to 3 bytes); returns how many.
// Safe in a signal handler.
std::size_t Cp437GlyphUtf8(std::uint8_t byte, char out[3]);

}  // namespace kovra
