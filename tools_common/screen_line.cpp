/*
 * Cuts a text file into screen lines of bounded width, taking bytes one at a time from the reader.
 */
#include "tools_common/screen_line.h"

#include <algorithm>

namespace kovra {

namespace {
constexpr std::size_t kBlanksAfterTab = 8;
}  // namespace

std::optional<ScreenLine> ReadScreenLine(TextModeReader& reader) {
  ScreenLine line;
  int byte = reader.Next();
  if (byte == TextModeReader::kEnd) return std::nullopt;
  for (; byte != TextModeReader::kEnd && byte != '\n'; byte = reader.Next()) {
    // The rest of an overlong line is still read, so the next call starts at the next line.
    if (line.Text.size() == kScreenLineWidth) continue;
    line.Text.push_back(static_cast<char>(byte));
    if (byte == '\t') {
      // A tab at position 78 gets only two blanks.
      line.Text.append(std::min(kBlanksAfterTab, kScreenLineWidth - line.Text.size()), ' ');
    }
  }
  line.Positions = line.Text.size();
  if (byte == TextModeReader::kEnd) line.Text.resize(kScreenLineWidth, ' ');
  return line;
}

}  // namespace kovra
