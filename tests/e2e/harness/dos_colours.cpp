#include "harness/dos_colours.h"

#include <vterm.h>

#include <array>
#include <utility>

namespace kovra::e2e {
namespace {

// The text mode counts blue, green, cyan, red; the terminal red, green,
// yellow, blue. The exchange is its own inverse.
constexpr std::array<int, 8> kTextModeOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

int TextModeColour(const VTermColor& colour, int defaultColour) {
  // Tested first, since a default colour also carries an indexed or RGB type and would otherwise
  // be converted by its value.
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return defaultColour;
  }
  if (!VTERM_COLOR_IS_INDEXED(&colour)) return kNotATextModeColour;
  return TextModeColourOfPaletteIndex(colour.indexed.idx);
}

}  // namespace

int TextModeColourOfPaletteIndex(int index) {
  if (index < 0 || index > 15) return kNotATextModeColour;
  int bright = index & 8;
  return kTextModeOfAnsi[static_cast<std::size_t>(index & 7)] | bright;
}

CellColours TextModeColours(const VTermColor& foreground, const VTermColor& background, bool bold, bool reverse) {
  CellColours colours{TextModeColour(foreground, kDefaultForeground), TextModeColour(background, kDefaultBackground)};
  if (bold && colours.foreground >= 0 && colours.foreground < 8) colours.foreground += 8;
  if (reverse) std::swap(colours.foreground, colours.background);
  return colours;
}

}  // namespace kovra::e2e
