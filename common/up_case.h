#pragma once

namespace kovra {

// A letter a..z in upper case; every other byte as it is, whatever the
// locale says of it: the bytes above 127 are code page 437 characters
// here, not the locale's.
constexpr char UpCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

}  // namespace kovra
