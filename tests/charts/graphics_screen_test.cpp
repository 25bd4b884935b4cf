/*
 * Checks the drawing surface for lines, rectangles, flood fills and text by reading single pixels
 * and by counting a colour over the whole screen. The count catches stray pixels that samples
 * would miss. Drawing uses the current colour, while fills use the pattern and colour last given
 * to SetFillStyle and stop at a border colour named in the call. The last test checks the font
 * table that the text pixels are compared with.
 */
#include "charts/graphics_screen.h"

#include <gtest/gtest.h>

#include "charts/bitmap_font.h"

namespace kovra {
namespace {

// Visits each pixel of the screen; a match counts as 1 because the comparison's bool is added as a
// number.
int CountColour(const GraphicsScreen& screen, std::uint8_t colour) {
  int count = 0;
  for (int y = 0; y < GraphicsScreen::Height; ++y) {
    for (int x = 0; x < GraphicsScreen::Width; ++x) count += screen.PixelAt(x, y) == colour;
  }
  return count;
}

TEST(GraphicsScreen, StartsBlankDrawingInTheHighestColour) {
  GraphicsScreen screen;
  EXPECT_EQ(CountColour(screen, 0), GraphicsScreen::Width * GraphicsScreen::Height);
  EXPECT_EQ(screen.Colour(), 3);
  EXPECT_EQ(PaletteRgb(1), 0x55FF55u);  // light green
  EXPECT_EQ(PaletteRgb(2), 0xFF5555u);  // light red
  EXPECT_EQ(PaletteRgb(3), 0xFFFF55u);  // yellow
}

TEST(GraphicsScreen, LinesAreClippedAtTheEdges) {
  GraphicsScreen screen;
  screen.Line(1, 160, 360, 160);
  for (int x = 1; x < GraphicsScreen::Width; ++x) ASSERT_EQ(screen.PixelAt(x, 160), 3) << x;
  EXPECT_EQ(screen.PixelAt(0, 160), 0);
  // The count shows that the part beyond the right edge did not wrap into another row.
  EXPECT_EQ(CountColour(screen, 3), GraphicsScreen::Width - 1);

  GraphicsScreen offScreen;
  offScreen.Line(-50, -10, 400, -10);
  // Runs from bottom to top, left of the screen, so neither end nor any point between is visible.
  offScreen.Line(-5, 250, -5, -250);
  EXPECT_EQ(CountColour(offScreen, 3), 0);

  // A diagonal entering from off the screen keeps its own pixels.
  GraphicsScreen diagonal;
  // Of the 20 points from (-10, -10) to (9, 9), the 10 from (0, 0) on are visible.
  diagonal.Line(-10, -10, 9, 9);
  EXPECT_EQ(CountColour(diagonal, 3), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(diagonal.PixelAt(i, i), 3);
}

TEST(GraphicsScreen, RectangleOutlinesInTheDrawingColour) {
  GraphicsScreen screen;
  screen.SetColour(2);
  screen.Rectangle(5, 10, 25, 30);
  for (auto [x, y] : {std::pair{5, 10}, std::pair{25, 10}, std::pair{5, 30}, std::pair{25, 30}, std::pair{15, 10},
                      std::pair{5, 20}, std::pair{25, 20}, std::pair{15, 30}}) {
    EXPECT_EQ(screen.PixelAt(x, y), 2) << x << "," << y;
  }
  EXPECT_EQ(screen.PixelAt(15, 20), 0);
  // Both corners belong to the outline: x from 5 to 25 is 21 pixels for the top and bottom, and y
  // from 11 to 29 adds 19 for each side, 80 in all.
  EXPECT_EQ(CountColour(screen, 2), 2 * 21 + 2 * 19);
}

TEST(GraphicsScreen, FloodFillPaintsTheBoundedAreaWithTheScreenAlignedPattern) {
  for (FillPattern pattern : {FillPattern::Lines, FillPattern::Slashes, FillPattern::LightBackslashes,
                              FillPattern::CrossHatch, FillPattern::WideDots}) {
    GraphicsScreen screen;
    screen.SetColour(1);
    screen.Rectangle(5, 10, 25, 30);
    screen.SetFillStyle(pattern, 1);
    // The pattern paints pixels in the border's colour; that must not cut
    // the area short.
    screen.FloodFill(6, 11, 1);
    for (int y = 11; y < 30; ++y) {
      for (int x = 6; x < 25; ++x) {
        // The pattern is looked up by screen position, not by distance from the rectangle's
        // corner. Pixels the pattern leaves unset must be background.
        ASSERT_EQ(screen.PixelAt(x, y), PatternSetAt(pattern, x, y) ? 1 : 0)
            << "pattern " << static_cast<int>(pattern) << " at " << x << "," << y;
      }
    }
    // Columns 4 and 26 lie just outside the border, where a leaking fill would show first.
    EXPECT_EQ(screen.PixelAt(4, 20), 0);
    EXPECT_EQ(screen.PixelAt(26, 20), 0);
  }
}

TEST(GraphicsScreen, FloodFillStopsAtTheBorderAndIgnoresASeedOnIt) {
  GraphicsScreen screen;
  screen.SetColour(2);
  screen.Rectangle(10, 10, 20, 20);
  screen.SetFillStyle(FillPattern::Solid, 3);
  screen.FloodFill(10, 10, 2);  // on the border: nothing
  EXPECT_EQ(CountColour(screen, 3), 0);
  screen.FloodFill(15, 15, 2);
  // The border takes 10 and 20, leaving 11 to 19 inside in both directions.
  EXPECT_EQ(CountColour(screen, 3), 9 * 9);
  EXPECT_EQ(screen.PixelAt(9, 15), 0);

  // The empty pattern paints the background.
  screen.SetFillStyle(FillPattern::Empty, 2);
  // The inside now has colour 3, which is not the border colour 2, so the second fill can pass
  // over it.
  screen.FloodFill(15, 15, 2);
  EXPECT_EQ(CountColour(screen, 3), 0);
}

TEST(GraphicsScreen, TextIsTheFontsPixelsOverWhatIsThere) {
  GraphicsScreen screen;
  screen.SetFillStyle(FillPattern::Solid, 2);
  // Nothing on the blank screen has the border colour 3, so the fill runs to the edges.
  screen.FloodFill(0, 0, 3);  // the whole screen light red
  screen.SetColour(1);
  screen.OutTextXY(100, 50, "Ab");
  const auto& font = Cp437Font();
  for (int i = 0; i < 2; ++i) {
    const Glyph8x8& glyph = font[static_cast<std::uint8_t>("Ab"[i])];
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        // The highest bit of a glyph row is its leftmost pixel.
        const bool set = glyph[static_cast<std::size_t>(row)] & (0x80 >> column);
        // Unset glyph pixels keep the fill colour 2: text does not clear the cell behind it.
        EXPECT_EQ(screen.PixelAt(100 + 8 * i + column, 50 + row), set ? 1 : 2);
      }
    }
  }
  ASSERT_EQ(screen.Texts().size(), 1u);
  EXPECT_EQ(screen.Texts()[0].Text, "Ab");
  const Picture picture = screen.ToPicture();
  ASSERT_EQ(picture.Labels.size(), 1u);
  // Two characters of 8 pixels each.
  EXPECT_EQ(picture.Labels[0].Width, 16);
  EXPECT_EQ(picture.Labels[0].Rgb, PaletteRgb(1));
  EXPECT_EQ(picture.At(0, 0), PaletteRgb(2));
}

// The table comes from a console font through the code page's Unicode
// map: a few glyphs whose shape the code page fixes.
TEST(Cp437Font, GlyphsFollowTheCodePage) {
  const auto& font = Cp437Font();
  EXPECT_EQ(font[' '], Glyph8x8{});
  EXPECT_EQ(font[219], Glyph8x8({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));  // full block
  EXPECT_EQ(font[223], Glyph8x8({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));              // upper half block
  // The line may lie in either of the two middle rows, but together they must span all 8 columns.
  EXPECT_EQ(font[196][3] | font[196][4], 0xFF);  // a horizontal line through the middle
  EXPECT_NE(font['A'], Glyph8x8{});
  EXPECT_NE(font['A'], font['B']);
  EXPECT_NE(font[130], font['e']);  // e acute is not e
  EXPECT_FALSE(Cp437FontSource().empty());
}

}  // namespace
}  // namespace kovra
