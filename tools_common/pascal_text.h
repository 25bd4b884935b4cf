#pragma once
#include <string>
#include <string_view>

namespace kovra {

// Text to stand between the apostrophes of a Pascal string literal: each
// apostrophe is written twice, so the text can never end the literal.
std::string EscapeForPascalString(std::string_view text);

// The whole Pascal string constant for text: the characters between
// apostrophes, each apostrophe written twice, and every control character
// (codes 0 to 31 and 127) written outside them in the #nn notation, so that
// no byte of the text can end the literal, break the source line or end
// the source file (code 26 does). Code page 437 characters from 128 up
// stand as they are. The empty text is ''.
std::string PascalStringLiteral(std::string_view text);

// Text to stand inside a { } comment of Pascal source. A comment has no
// escape, so braces become parentheses: the text can neither end the comment
// nor open a nested one. Line ends and code 26 become blanks: the one would
// break the comment's line, the other ends the source file for the compiler.
std::string EscapeForPascalComment(std::string_view text);

}  // namespace kovra
