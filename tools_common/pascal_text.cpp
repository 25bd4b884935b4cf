/*
 * Turns text into pieces of Pascal source, byte by byte, by doubling, encoding or replacing the
 * characters that would end a literal, a comment or a line.
 */
#include "tools_common/pascal_text.h"

namespace kovra {
namespace {

bool IsControlCharacter(char c) {
  // Where char is signed, codes from 128 up would be negative and count as below 32.
  const auto code = static_cast<unsigned char>(c);
  return code < 32 || code == 127;
}

// A line end would split the comment's line, and code 26 ends the source
// file for the compiler; other control characters are harmless there.
bool EndsCommentLine(char c) { return c == '\r' || c == '\n' || c == '\x1A'; }

}  // namespace

std::string EscapeForPascalString(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    escaped.push_back(c);
    if (c == '\'') escaped.push_back('\'');
  }
  return escaped;
}

std::string PascalStringLiteral(std::string_view text) {
  if (text.empty()) return "''";
  std::string literal;
  literal.reserve(text.size() + 2);
  // True while an apostrophe is open. A, tab, B gives 'A'#9'B', and control characters alone need
  // no apostrophes: CR LF becomes #13#10.
  bool quoted = false;
  for (const char c : text) {
    if (IsControlCharacter(c)) {
      if (quoted) literal.push_back('\'');
      quoted = false;
      literal += "#" + std::to_string(static_cast<unsigned char>(c));
      continue;
    }
    if (!quoted) literal.push_back('\'');
    quoted = true;
    literal.push_back(c);
    if (c == '\'') literal.push_back('\'');
  }
  if (quoted) literal.push_back('\'');
  return literal;
}

std::string EscapeForPascalComment(std::string_view text) {
  std::string escaped(text);
  for (char& c : escaped) {
    if (c == '{') c = '(';
    if (c == '}') c = ')';
    if (EndsCommentLine(c)) c = ' ';
  }
  return escaped;
}

}  // namespace kovra
