#pragma once
#include <string>
#include <string_view>

namespace kovra {

// Text to stand between the apostrophes of a Pascal string literal: each
// apostrophe is written twice, so the text can never end the literal.
std::string EscapeForPascalString(std::string_view text);

// Text to stand inside a { } comment of Pascal source. A comment has no
// escape, so braces become parentheses: the text can neither end the comment
// nor open a nested one.
std::string EscapeForPascalComment(std::string_view text);

}  // namespace kovra
