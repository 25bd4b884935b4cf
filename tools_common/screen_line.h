#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "tools_common/text_mode_reader.h"

namespace kovra {

// One line of a text file drawn as it should stand on the 80-column screen.
struct ScreenLine {
  // At most 80 positions. A tab is kept as the tab character followed by
  // eight blanks; a last line without a line end is filled with blanks up to
  // position 80.
  std::string Text;
  // The positions the line's own characters filled (the blanks after a tab
  // included, the filling of a last line without a line end not).
  std::size_t Positions = 0;
};

inline constexpr std::size_t kScreenLineWidth = 80;

// Reads the next line; characters past position 80 are dropped. Empty when
// the input has no line left.
std::optional<ScreenLine> ReadScreenLine(TextModeReader& reader);

}  // namespace kovra
