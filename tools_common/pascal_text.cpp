#include "tools_common/pascal_text.h"

namespace kovra {

std::string EscapeForPascalString(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    escaped.push_back(c);
    if (c == '\'') escaped.push_back('\'');
  }
  return escaped;
}

std::string EscapeForPascalComment(std::string_view text) {
  std::string escaped(text);
  for (char& c : escaped) {
    if (c == '{') c = '(';
    if (c == '}') c = ')';
  }
  return escaped;
}

}  // namespace kovra
