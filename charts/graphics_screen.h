#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/picture.h"

namespace kovra {

// The fill patterns of the graphics library the chart was drawn with, by
// their numbers there.
enum class FillPattern : std::uint8_t {
  Empty = 0,  // the background colour
  Solid = 1,
  Lines = 2,  // horizontal lines
  LightSlashes = 3,
  Slashes = 4,  // thick slashes
  Backslashes = 5,
  LightBackslashes = 6,  // thin backslashes
  Hatch = 7,
  CrossHatch = 8,
  Interleave = 9,
  WideDots = 10,  // widely spaced dots
  CloseDots = 11,
};

// The 8 x 8 bit pattern of a fill style: row y & 7 of the screen, the
// leftmost pixel of x & 7 == 0 in the top bit. Screen-aligned, so that
// neighbouring areas of one pattern join up.
const std::array<std::uint8_t, 8>& PatternBits(FillPattern pattern);
// Whether the pattern paints pixel (x, y) in the fill colour (otherwise in
// the background).
bool PatternSetAt(FillPattern pattern, int x, int y);

// Text written on the screen, kept with its place so that a display that
// cannot show the font's pixels can write the text as characters.
struct TextRun {
  int X = 0;
  int Y = 0;
  std::string Text;  // code page 437
  std::uint8_t Colour = 0;
};

// The 320 x 200 four-colour graphics screen: a pixel buffer of colour
// numbers 0..3 with palette 0 (1 light green, 2 light red, 3 yellow on a
// black background) and the drawing primitives the charts use. (0, 0) is
// the top-left pixel; everything drawn outside the screen is clipped.
class GraphicsScreen {
 public:
  static constexpr int Width = 320;
  static constexpr int Height = 200;
  static constexpr std::uint8_t Background = 0;
  static constexpr std::uint8_t MaxColour = 3;
  // The pixels are taller than wide: the 320 x 200 picture filled a 4:3
  // screen. A circle's vertical radius is its horizontal one times
  // XAspect / YAspect, so that it looks round there.
  static constexpr int XAspect = 8333;
  static constexpr int YAspect = 10000;

  GraphicsScreen();

  // Colour number 0..3 of a pixel; outside the screen, the background.
  std::uint8_t PixelAt(int x, int y) const;
  void PutPixel(int x, int y, std::uint8_t colour);

  // The colour of lines, outlines and text; the highest colour at first.
  void SetColour(std::uint8_t colour) { colour_ = colour & MaxColour; }
  std::uint8_t Colour() const { return colour_; }
  // The pattern and colour that pie slices and flood fills paint with;
  // solid in the highest colour at first.
  void SetFillStyle(FillPattern pattern, std::uint8_t colour);

  // Text in the 8 x 8 font with its top-left corner at (x, y), in the
  // drawing colour; the pixels between the strokes are left as they are.
  void OutTextXY(int x, int y, std::string_view cp437);
  void Line(int x1, int y1, int x2, int y2);
  void Rectangle(int left, int top, int right, int bottom);
  // A pie slice centred at (x, y) from startAngle to endAngle (degrees
  // counter-clockwise from the positive x axis), filled with the fill style
  // and outlined in the drawing colour.
  void PieSlice(int x, int y, int startAngle, int endAngle, int radius);
  // Paints the area around (x, y) that is bounded by pixels of colour
  // `border` with the fill style.
  void FloodFill(int x, int y, std::uint8_t border);

  const std::vector<TextRun>& Texts() const { return texts_; }
  // The screen as a picture in its palette's colours, with its texts.
  Picture ToPicture() const;

 private:
  void FillPixel(int x, int y);

  std::vector<std::uint8_t> pixels_;
  std::uint8_t colour_ = MaxColour;
  FillPattern fillPattern_ = FillPattern::Solid;
  std::uint8_t fillColour_ = MaxColour;
  std::vector<TextRun> texts_;
};

// The palette's colours as 0xRRGGBB.
std::uint32_t PaletteRgb(std::uint8_t colour);

}  // namespace kovra
