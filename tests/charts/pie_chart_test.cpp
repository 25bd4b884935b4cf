/*
 * Checks the pie chart's arithmetic, then the drawn chart through sampled pixels and the list of
 * texts on the screen. ProjectWithLengths builds a record from six bar lengths, DrawPieChart draws
 * it, and PointOf finds the pixels at which a slice is probed. Expected pixels come from
 * PatternSetAt and the font table, so a test compares pattern and colour together.
 */
#include "charts/pie_chart.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "charts/bitmap_font.h"
#include "charts/graphics_screen.h"
#include "charts/phase_names.h"
#include "project/project_record.h"
#include "tests/charts/new_project.h"

namespace kovra {
namespace {

using Lengths = std::array<int, PhaseCount>;

// The bars overlap, as they all start at 0, since a slice depends on a bar's length. Lengths must
// be 0 to 255 to survive the cast to a byte.
ProjectRecord ProjectWithLengths(const Lengths& lengths) {
  ProjectRecord project = testing::NewProject();
  for (int k = 0; k < PhaseCount; ++k) {
    project.GanttBars[k] = GanttBar{0, static_cast<std::uint8_t>(lengths[static_cast<std::size_t>(k)])};
  }
  return project;
}

constexpr FillPattern kPatterns[PhaseCount] = {FillPattern::Empty,      FillPattern::Lines,
                                               FillPattern::Slashes,    FillPattern::LightBackslashes,
                                               FillPattern::CrossHatch, FillPattern::WideDots};
constexpr std::uint8_t kColours[PhaseCount] = {1, 2, 3, 1, 2, 3};

// The pixel at `radius` along the direction `degrees` of the round pie,
// squeezed vertically as the screen's pixels are.
std::pair<int, int> PointOf(double degrees, double radius) {
  const double a = degrees * std::numbers::pi / 180.0;
  // The pie's centre is (240, 80), and the sine is subtracted because y grows downwards. At 90
  // degrees and radius 75 the result is (240, 18), since 75 * 62 / 75 = 62.
  return {240 + static_cast<int>(std::lround(radius * std::cos(a))),
          80 - static_cast<int>(std::lround(radius * 62.0 / 75.0 * std::sin(a)))};
}

// The angles are running ends, not sizes: a slice goes from the previous phase's end to its own,
// the first one from 0.
struct PieCase {
  const char* Name;
  Lengths BarLengths;
  std::array<int, PhaseCount> EndAngles;
  std::array<const char*, PhaseCount> Percents;
};

// In the last case the total is 61: 360 / 61 rounds to 6 degrees and 56 * 360 / 61 to 330, so the
// second slice ends at 336. Percentages are rounded one by one and need not add up to 100: here
// they make 99.8.
const PieCase kCases[] = {
    {"six equal lengths",
     {3, 3, 3, 3, 3, 3},
     {60, 120, 180, 240, 300, 360},
     {"16.7", "16.7", "16.7", "16.7", "16.7", "16.7"}},
    {"one phase only",
     {12, 0, 0, 0, 0, 0},
     {360, 360, 360, 360, 360, 360},
     {"100.0", "0.0", "0.0", "0.0", "0.0", "0.0"}},
    {"lengths 1 and 56",
     {1, 56, 1, 1, 1, 1},
     {6, 336, 342, 348, 354, 360},
     {"1.6", "91.8", "1.6", "1.6", "1.6", "1.6"}},
};

TEST(PieChart, SharesInDegreesAndPercent) {
  EXPECT_EQ(ShareDegrees(1, 6), 60);
  // An exact half tells rounding up from rounding to the even neighbour, which would give 22.
  EXPECT_EQ(ShareDegrees(1, 16), 23);         // 22.5 rounds up
  EXPECT_EQ(ShareDegrees(1, 48), 8);          // 7.5 rounds up
  EXPECT_EQ(SharePercentText(1, 16), "6.3");  // 6.25: the half rounds up
  EXPECT_EQ(SharePercentText(1, 20), "5.0");
  // Counting a total of 0 as 1 avoids a division by zero when no phase has a length.
  EXPECT_EQ(SharePercentText(0, 0), "0.0");  // a total of 0 counts as 1
  EXPECT_EQ(ShareDegrees(0, 0), 0);
}

TEST(PieChart, SlicesAndLegendBySamplePixels) {
  for (const PieCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    GraphicsScreen screen;
    DrawPieChart(screen, ProjectWithLengths(c.BarLengths));
    int start = 0;
    for (int k = 0; k < PhaseCount; ++k) {
      SCOPED_TRACE("phase " + std::to_string(k + 1));
      const int end = c.EndAngles[static_cast<std::size_t>(k)];
      const FillPattern pattern = kPatterns[k];
      const std::uint8_t colour = kColours[k];
      // Along the middle of the slice: the slice's pattern in its colour.
      if (end > start) {
        // Phases without degrees are passed over, as there is no slice to probe.
        int inColour = 0;
        // Radii 40 to 60 keep clear of the centre, where slices crowd together, and of the circle
        // at 75. In a slice of 6 degrees the edge is only about 2 pixels away at radius 40.
        for (int r = 40; r <= 60; ++r) {
          const auto [x, y] = PointOf((start + end) / 2.0, r);
          const std::uint8_t pixel = screen.PixelAt(x, y);
          ASSERT_EQ(pixel, PatternSetAt(pattern, x, y) ? colour : 0) << x << "," << y;
          inColour += pixel == colour;
        }
        // Dense patterns show on the line; the wide dots may miss it.
        if (end - start >= 60 && pattern != FillPattern::Empty && pattern != FillPattern::WideDots) {
          // The pixel comparison alone would also hold if the line met nothing but gaps in the
          // pattern.
          EXPECT_GT(inColour, 0);
        }
      }
      // The legend box: outlined and flood-filled in the same colour and pattern.
      const int top = 10 + 25 * k;
      EXPECT_EQ(screen.PixelAt(5, top), colour);
      EXPECT_EQ(screen.PixelAt(25, top + 20), colour);
      for (int y = top + 1; y < top + 20; ++y) {
        for (int x = 6; x < 25; ++x) ASSERT_EQ(screen.PixelAt(x, y), PatternSetAt(pattern, x, y) ? colour : 0);
      }
      // The next slice begins here; a phase of 0 degrees leaves the start where it was.
      start = end;
    }

    std::vector<std::string> texts;
    for (const TextRun& run : screen.Texts()) texts.push_back(run.Text);
    // The order matters as well: the project line first, then a name and a percentage for each
    // phase, which puts the percentage of phase k, counted from 0, at index 2 + 2k.
    std::vector<std::string> expected = {"Project: Inventory Control"};
    for (int k = 0; k < PhaseCount; ++k) {
      expected.emplace_back(PhaseNames[static_cast<std::size_t>(k)]);
      expected.push_back("=" + std::string(c.Percents[static_cast<std::size_t>(k)]) + "%");
    }
    EXPECT_EQ(texts, expected);
  }
}

TEST(PieChart, TheCircleIsCorrectedForTheScreensAspect) {
  GraphicsScreen screen;
  DrawPieChart(screen, ProjectWithLengths({3, 3, 3, 3, 3, 3}));
  // 75 pixels across, 62 up and down.
  EXPECT_NE(screen.PixelAt(315, 80), 0);
  // Probes 2 pixels beyond the radius, not 1, which leaves room for rounding in the outline.
  EXPECT_EQ(screen.PixelAt(317, 80), 0);
  EXPECT_NE(screen.PixelAt(165, 80), 0);
  EXPECT_EQ(screen.PixelAt(163, 80), 0);
  EXPECT_NE(screen.PixelAt(240, 18), 0);
  EXPECT_EQ(screen.PixelAt(240, 16), 0);
  EXPECT_NE(screen.PixelAt(240, 142), 0);
  EXPECT_EQ(screen.PixelAt(240, 144), 0);
}

TEST(PieChart, LegendAndProjectTextArePixelsOfTheFont) {
  GraphicsScreen screen;
  DrawPieChart(screen, ProjectWithLengths({3, 3, 3, 3, 3, 3}));
  const auto& font = Cp437Font();
  const auto expectText = [&](int left, int top, const std::string& text, std::uint8_t colour) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const Glyph8x8& glyph = font[static_cast<std::uint8_t>(text[i])];
      for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
          const bool set = glyph[static_cast<std::size_t>(row)] & (0x80 >> column);
          // Unset pixels must be background, so a pattern or line running into the text would fail
          // too.
          ASSERT_EQ(screen.PixelAt(left + 8 * static_cast<int>(i) + column, top + row), set ? colour : 0)
              << text << " character " << i << " row " << row << " column " << column;
        }
      }
    }
  };
  expectText(35, 20, "Survey", 1);
  // Name and percentage share a row and the colour of their phase, starting 10 pixels below the
  // top of the legend box.
  expectText(110, 20, "=16.7%", 1);
  expectText(35, 45, "Study", 2);
  expectText(5, 170, "Project: Inventory Control", 3);
  for (int x = 1; x < GraphicsScreen::Width; ++x) ASSERT_EQ(screen.PixelAt(x, 160), 3);
}

TEST(PieChart, DamagedBarsAreCutToTheChart) {
  ProjectRecord project = ProjectWithLengths({255, 0, 0, 0, 0, 0});
  // Set after the helper has run, because the helper puts the start at 0. The length of 255 then
  // shrinks to 1.
  project.GanttBars[0].Start = 255;         // past the chart: the last unit, one long
  project.GanttBars[1] = GanttBar{50, 20};  // ends past the chart: 7 units
  GraphicsScreen screen;
  DrawPieChart(screen, project);
  // The total is taken from the cut lengths, 1 + 7 = 8, so the shares are 1/8 and 7/8.
  EXPECT_EQ(screen.Texts()[2].Text, "=12.5%");  // 1 of 8
  EXPECT_EQ(screen.Texts()[4].Text, "=87.5%");

  GraphicsScreen empty;
  DrawPieChart(empty, ProjectWithLengths({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(empty.Texts()[2].Text, "=0.0%");
}

}  // namespace
}  // namespace kovra
