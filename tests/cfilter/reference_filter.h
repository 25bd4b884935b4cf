#pragma once
#include <string>

namespace kovra::testing {

// The filter written the plain way, one byte at a time, as a model to
// compare the program with: carriage returns dropped and Ctrl-Z ending the
// input first, then identifiers and the character table.
inline std::string ReferenceFilter(const std::string& input) {
  std::string text;
  for (const char byte : input) {
    if (byte == '\x1a') break;
    if (byte != '\r') text += byte;
  }
  const auto isLetter = [](char byte) {
    const int low = static_cast<unsigned char>(byte) & 0x7F;
    return (low >= 'A' && low <= 'Z') || (low >= 'a' && low <= 'z');
  };
  std::string out;
  std::string identifier;
  const auto endIdentifier = [&] {
    if (identifier == "while") identifier = "WHILE";
    if (identifier == "scanf") identifier = "readln";
    if (identifier == "printf") identifier = "writeln";
    out += identifier;
    identifier.clear();
  };
  const auto passOn = [&](char byte) {
    if (byte == '\n') out += '\r';
    out += byte;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    if (isLetter(byte)) {
      identifier += byte;
      continue;
    }
    endIdentifier();
    // A rule that looks at the next byte consumes it; unless it completes
    // the pair, it is passed on after alone (nothing at the end of input).
    constexpr int kNone = -1;
    const auto pair = [&](int partner, const std::string& paired, const std::string& alone) {
      if (i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == partner) {
        out += paired;
      } else {
        out += alone;
        if (i + 1 < text.size()) passOn(text[i + 1]);
      }
      ++i;
    };
    switch (byte) {
      case '\t':
        out += "  ";
        break;
      case '"':
        out += "'";
        break;
      case '{':
        out += "BEGIN";
        break;
      case '}':
        out += "END;";
        break;
      case '=':
        pair('=', "=", ":=");
        break;
      case '<':
        pair(kNone, "", "<");
        break;
      case '>':
        pair(kNone, "", ">");
        break;
      case '!':
        pair('=', "<>", "!");
        break;
      case '&':
        pair('&', "AND  ", "&");
        break;
      case '|':
        pair('|', "OR  ", "|");
        break;
      case '(':
        pair(')', "", "(");
        break;
      case '/':
        pair('*', "{", "/");
        break;
      case '*':
        pair('/', "}", "*");
        break;
      default:
        passOn(byte);
    }
  }
  endIdentifier();
  return out;
}

}  // namespace kovra::testing
