#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kovra {

// Text that stands in a picture, with its place in pixels: a display that
// cannot show the picture's own pixels writes it as characters instead.
struct PictureLabel {
  int X = 0;      // left edge, pixels
  int Y = 0;      // top edge, pixels
  int Width = 0;  // pixels the text covers
  int Height = 0;
  std::string Text;       // code page 437
  std::uint32_t Rgb = 0;  // 0xRRGGBB
};

// A picture for the console to show in place of the text screen: pixels
// as 0xRRGGBB, row by row from the top-left, meant to fill the 80 x 25
// cells of the text screen.
struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  std::uint32_t BackgroundRgb = 0;
  std::vector<PictureLabel> Labels;

  std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

}  // namespace kovra
