#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A small Turbo Pascal lexer for tests: it splits generated source into
// string constants, comments and code, and says what would keep the
// compiler from reading the source as the generator meant it.
namespace kovra::testing {

struct PascalLexing {
  // Every string constant, decoded: apostrophe-quoted parts ('' is one
  // apostrophe) and #nn characters written next to each other form one.
  std::vector<std::string> Strings;
  // The text inside each { } or (* *) comment.
  std::vector<std::string> Comments;
  // The source with every string constant and comment taken out (a blank
  // in its place): what the compiler reads as code.
  std::string Code;
  // What is wrong, one line each, with the line number; empty for
  // well-formed source.
  std::vector<std::string> Problems;
};

namespace pascal_lexer_detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
inline int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// What may stand in code: identifiers, numbers, blanks, line ends and the
// operators and punctuation of the language. A brace never does (an
// opening one starts a comment, a closing one outside a comment is an
// error), nor a control character or a code page 437 character.
inline bool IsCodeCharacter(char c) {
  if (IsLetter(c) || IsDigit(c)) return true;
  return std::string_view(" \t\r\n+-*/=<>[].,:;^@$()").find(c) != std::string_view::npos;
}

}  // namespace pascal_lexer_detail

inline PascalLexing LexPascal(std::string_view source) {
  using namespace pascal_lexer_detail;
  PascalLexing out;
  int line = 1;
  const auto problem = [&](const std::string& what) {
    out.Problems.push_back("line " + std::to_string(line) + ": " + what);
  };
  std::size_t i = 0;
  const std::size_t n = source.size();
  // A string constant in the making, and whether the last token was part of it.
  std::string constant;
  bool inConstant = false;
  const auto endConstant = [&] {
    if (inConstant) out.Strings.push_back(constant);
    constant.clear();
    inConstant = false;
  };
  // Line ends and Ctrl-Z, wherever they stand.
  for (std::size_t k = 0; k < n; ++k) {
    const char c = source[k];
    if (c == '\x1A') problem("a Ctrl-Z byte, which ends the source for the compiler");
    if (c == '\r' && (k + 1 >= n || source[k + 1] != '\n')) problem("a carriage return without a line feed");
    if (c == '\n' && (k == 0 || source[k - 1] != '\r')) problem("a line feed without a carriage return");
    if (c == '\n') ++line;
  }
  line = 1;
  while (i < n) {
    const char c = source[i];
    if (c == '\'') {
      std::size_t j = i + 1;
      bool closed = false;
      while (j < n && source[j] != '\r' && source[j] != '\n') {
        if (source[j] == '\'') {
          if (j + 1 < n && source[j + 1] == '\'') {
            constant += '\'';
            j += 2;
            continue;
          }
          closed = true;
          break;
        }
        constant += source[j++];
      }
      if (!closed) problem("a string that is not closed on its line");
      inConstant = true;
      out.Code += ' ';
      i = closed ? j + 1 : j;
      continue;
    }
    if (c == '#' && i + 1 < n && (IsDigit(source[i + 1]) || source[i + 1] == '$')) {
      std::size_t j = i + 1;
      long value = 0;
      if (source[j] == '$') {
        ++j;
        if (j >= n || !IsHexDigit(source[j])) problem("# followed by $ and no hex digit");
        while (j < n && IsHexDigit(source[j])) {
          value = std::min(value * 16 + HexValue(source[j++]), 256L);  // 256: too large
        }
      } else {
        while (j < n && IsDigit(source[j])) value = std::min(value * 10 + (source[j++] - '0'), 256L);
      }
      if (value > 255) problem("a character code above 255");
      constant += static_cast<char>(value);
      inConstant = true;
      out.Code += ' ';
      i = j;
      continue;
    }
    endConstant();
    const bool braceComment = c == '{';
    const bool starComment = c == '(' && i + 1 < n && source[i + 1] == '*';
    if (braceComment || starComment) {
      const std::string_view closer = braceComment ? "}" : "*)";
      const std::size_t start = i + (braceComment ? 1 : 2);
      const std::size_t end = source.find(closer, start);
      if (end == std::string_view::npos) {
        problem("a comment that is never closed");
        out.Comments.emplace_back(source.substr(start));
        break;
      }
      const std::string_view body = source.substr(start, end - start);
      for (const char b : body) {
        if (b == '\n') ++line;
      }
      out.Comments.emplace_back(body);
      out.Code += ' ';
      i = end + closer.size();
      continue;
    }
    if (c == '}')
      problem("a closing brace outside a comment");
    else if (c == '#')
      problem("# not followed by a character code");
    else if (!IsCodeCharacter(c))
      problem("character " + std::to_string(static_cast<unsigned char>(c)) + " in code");
    if (c == '\n') ++line;
    out.Code += c;
    ++i;
  }
  endConstant();
  return out;
}

// True when `text` stands whole inside one string constant of the source.
inline bool InOneString(const PascalLexing& lexed, std::string_view text) {
  for (const std::string& constant : lexed.Strings) {
    if (constant.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace kovra::testing
