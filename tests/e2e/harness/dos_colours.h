#pragma once
#include <vterm.h>

namespace kovra::e2e {

// Colours as the text mode numbers them: 0 black, 1 blue, 2 green, 3 cyan,
// 4 red, 5 magenta, 6 brown, 7 light grey, 8..15 their bright forms.
inline constexpr int kDefaultForeground = 7;
inline constexpr int kDefaultBackground = 0;
inline constexpr int kNotATextModeColour = -1;

// The text-mode number of terminal palette colour `index` (0 black, 1 red,
// 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8..15 bright), or
// kNotATextModeColour for the rest of a 256-colour palette.
int TextModeColourOfPaletteIndex(int index);

struct CellColours {
  int foreground = kDefaultForeground;
  int background = kDefaultBackground;
};

// The colours a cell shows, in text-mode numbers: default colours are light
// grey on black, bold brightens a dark foreground, reverse swaps the two.
// Direct RGB colours and palette entries above 15 give kNotATextModeColour.
CellColours TextModeColours(const VTermColor& foreground, const VTermColor& background, bool bold, bool reverse);

}  // namespace kovra::e2e
