/*
 * Shapes short texts to a fixed width for display.
 */
#include "shell/text_format.h"

namespace kovra {

std::string RightAligned(std::string_view text, int width) {
  std::string line;
  // Without this test the unsigned subtraction would wrap for a text longer than width.
  if (static_cast<int>(text.size()) < width) line.assign(static_cast<std::size_t>(width) - text.size(), ' ');
  line += text;
  return line;
}

std::string_view TrueFalseWord(bool on) { return on ? "TRUE " : "FALSE"; }

}  // namespace kovra
