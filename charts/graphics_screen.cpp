/*
 * Drawing lands in one grid of palette indexes, and PutPixel is the gate into it: it drops points
 * off the screen and masks the colour, so shapes need no clipping of their own. Lines and text use
 * the current colour, while slices and flood fills paint through FillPixel with the fill style set
 * beforehand. Text is recorded as well as drawn, which lets ToPicture hand over labels beside the
 * RGB pixels.
 */
#include "charts/graphics_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "charts/bitmap_font.h"

namespace kovra {
namespace {

// The numeric value of a FillPattern picks the entry, so the order here must follow that type.
// Each byte is one row, with its leftmost pixel in the top bit.
constexpr std::array<std::array<std::uint8_t, 8>, 12> kPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // slashes
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // backslashes
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // light backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross-hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
}};

constexpr std::array<std::uint32_t, 4> kPalette0 = {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55};

bool OnScreen(int x, int y) { return x >= 0 && x < GraphicsScreen::Width && y >= 0 && y < GraphicsScreen::Height; }

std::size_t IndexOf(int x, int y) { return static_cast<std::size_t>(y * GraphicsScreen::Width + x); }

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The angle of (dx, dy) in degrees, 0 <= angle < 360, y counted upwards.
double DegreesOf(double dx, double dy) {
  double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
  return angle < 0 ? angle + 360.0 : angle;
}

}  // namespace

const std::array<std::uint8_t, 8>& PatternBits(FillPattern pattern) {
  // A value past the table wraps round, so 12 picks the empty pattern.
  return kPatterns[static_cast<std::size_t>(pattern) % kPatterns.size()];
}

bool PatternSetAt(FillPattern pattern, int x, int y) {
  // The pattern is tied to screen coordinates, not to the shape, so areas filled side by side join
  // without a seam. At x = 10 the bit tested is 0x80 >> 2, or 0x20.
  return PatternBits(pattern)[static_cast<std::size_t>(y & 7)] & (0x80 >> (x & 7));
}

std::uint32_t PaletteRgb(std::uint8_t colour) { return kPalette0[colour & GraphicsScreen::MaxColour]; }

GraphicsScreen::GraphicsScreen() : pixels_(static_cast<std::size_t>(Width * Height), Background) {}

std::uint8_t GraphicsScreen::PixelAt(int x, int y) const {
  return OnScreen(x, y) ? pixels_[IndexOf(x, y)] : Background;
}

void GraphicsScreen::PutPixel(int x, int y, std::uint8_t colour) {
  if (OnScreen(x, y)) pixels_[IndexOf(x, y)] = colour & MaxColour;
}

void GraphicsScreen::SetFillStyle(FillPattern pattern, std::uint8_t colour) {
  fillPattern_ = pattern;
  fillColour_ = colour & MaxColour;
}

void GraphicsScreen::FillPixel(int x, int y) {
  // Pixels the pattern leaves out are painted in the background colour, so a fill covers what was
  // there before.
  PutPixel(x, y, PatternSetAt(fillPattern_, x, y) ? fillColour_ : Background);
}

void GraphicsScreen::OutTextXY(int x, int y, std::string_view cp437) {
  const auto& font = Cp437Font();
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    // Without the unsigned cast, a byte of 128 or above could become a negative index where char
    // is signed.
    const Glyph8x8& glyph = font[static_cast<std::uint8_t>(cp437[i])];
    const int left = x + 8 * static_cast<int>(i);
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) PutPixel(left + column, y + row, colour_);
      }
    }
  }
  // The run is kept whole even when part of it is off the screen, and drawing over the text later
  // does not remove it.
  texts_.push_back(TextRun{x, y, std::string(cp437), colour_});
}

// Every pixel of the whole line is worked out and those off the screen are
// dropped, so that the visible part is exactly the part of the same line.
void GraphicsScreen::Line(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1);
  // dy is kept negative so that one error term serves both directions. From (0, 0) to (4, 2) the
  // error starts at 2, and the pixels are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    PutPixel(x1, y1, colour_);
    if (x1 == x2 && y1 == y2) return;
    // Both tests must see the error as it was before either step, which is what allows a diagonal
    // move in one pass.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

void GraphicsScreen::Rectangle(int left, int top, int right, int bottom) {
  Line(left, top, right, top);
  Line(right, top, right, bottom);
  Line(right, bottom, left, bottom);
  Line(left, bottom, left, top);
}

void GraphicsScreen::PieSlice(int x, int y, int startAngle, int endAngle, int radius) {
  if (radius <= 0 || endAngle == startAngle) return;
  const bool whole = std::abs(endAngle - startAngle) >= 360;
  // The remainder of a negative angle is negative in C++, hence the added turn: -90 becomes 270.
  const int start = ((startAngle % 360) + 360) % 360;
  // A slice may cross 0 degrees: from 350 to 10 the remainder is -340, which gives a span of 20.
  const int span = whole ? 360 : (((endAngle - startAngle) % 360) + 360) % 360;
  const int rx = radius;
  // The vertical radius is scaled for the pixel shape and kept at 1 or more, since it is a divisor
  // below.
  const int ry = std::max(1, radius * XAspect / YAspect);
  const auto inSlice = [&](double angle) {
    if (whole) return true;
    // Measuring from the start angle handles the crossing at 0: with start 350, angle 5 gives
    // -345, then 15, which is inside a span of 20.
    double from = angle - start;
    if (from < 0) from += 360.0;
    return from <= span;
  };

  // The ellipse test is multiplied out to stay in whole numbers, and its products outgrow int:
  // radii of 300 and 200 already give 90000 * 40000.
  const long long rx2 = static_cast<long long>(rx) * rx;
  const long long ry2 = static_cast<long long>(ry) * ry;
  for (int py = y - ry; py <= y + ry; ++py) {
    for (int px = x - rx; px <= x + rx; ++px) {
      const long long dx = px - x;
      const long long dy = y - py;
      if (dx * dx * ry2 + dy * dy * rx2 > rx2 * ry2) continue;
      // The angle on the round circle the ellipse stands for.
      if (dx != 0 || dy != 0) {
        // Stretching dy by rx / ry undoes the flattening, so slice limits are compared as angles
        // on a circle. The centre has no angle and belongs to every slice.
        if (!inSlice(DegreesOf(static_cast<double>(dx), static_cast<double>(dy) * rx / ry))) continue;
      }
      FillPixel(px, py);
    }
  }

  const auto pointAt = [&](double degrees, int& px, int& py) {
    px = x + static_cast<int>(std::lround(rx * std::cos(Radians(degrees))));
    py = y - static_cast<int>(std::lround(ry * std::sin(Radians(degrees))));
  };
  int lastX = 0;
  int lastY = 0;
  pointAt(start, lastX, lastY);
  const int firstX = lastX;
  const int firstY = lastY;
  // The arc is a chain of chords one degree apart, drawn after the filling so that the fill cannot
  // cover the outline.
  for (int step = 1; step <= span; ++step) {
    int px = 0;
    int py = 0;
    pointAt(start + step, px, py);
    Line(lastX, lastY, px, py);
    lastX = px;
    lastY = py;
  }
  Line(x, y, firstX, firstY);
  Line(x, y, lastX, lastY);
}

void GraphicsScreen::FloodFill(int x, int y, std::uint8_t border) {
  // Stored pixels are masked, so an unmasked border colour might never match one.
  border &= MaxColour;
  if (!OnScreen(x, y) || PixelAt(x, y) == border) return;
  // The area is found first and painted afterwards: a pattern may paint
  // pixels in the border's colour, which must not stop the search.
  std::vector<bool> inArea(pixels_.size(), false);
  std::vector<std::pair<int, int>> area;
  std::vector<std::pair<int, int>> pending{{x, y}};
  inArea[IndexOf(x, y)] = true;
  while (!pending.empty()) {
    const auto [px, py] = pending.back();
    pending.pop_back();
    area.emplace_back(px, py);
    for (const auto& [nx, ny] :
         {std::pair{px + 1, py}, std::pair{px - 1, py}, std::pair{px, py + 1}, std::pair{px, py - 1}}) {
      if (!OnScreen(nx, ny) || inArea[IndexOf(nx, ny)] || PixelAt(nx, ny) == border) continue;
      // Marking a pixel when it is queued, not when it is taken out, keeps it from being queued
      // again by another neighbour.
      inArea[IndexOf(nx, ny)] = true;
      pending.emplace_back(nx, ny);
    }
  }
  // Only side neighbours were followed, so a diagonal line of border pixels is enough to hold the
  // fill.
  for (const auto& [px, py] : area) FillPixel(px, py);
}

Picture GraphicsScreen::ToPicture() const {
  Picture picture;
  picture.Width = Width;
  picture.Height = Height;
  picture.BackgroundRgb = PaletteRgb(Background);
  picture.Pixels.reserve(pixels_.size());
  for (std::uint8_t pixel : pixels_) picture.Pixels.push_back(PaletteRgb(pixel));
  for (const TextRun& text : texts_) {
    picture.Labels.push_back(
        PictureLabel{text.X, text.Y, 8 * static_cast<int>(text.Text.size()), 8, text.Text, PaletteRgb(text.Colour)});
  }
  return picture;
}

}  // namespace kovra
