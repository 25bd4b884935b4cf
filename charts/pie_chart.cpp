/*
 * Turns the planned lengths of the phases into a pie and legend on an in-memory screen, then shows
 * that screen as a picture. Integer helpers derive each slice's angle and percentage from its
 * length and the total, so the total is summed before anything is drawn. The drawing loop chains
 * the slices, each starting at the angle where the previous one ended.
 */
#include "charts/pie_chart.h"

#include <algorithm>
#include <cstdlib>

#include "charts/gantt_bars.h"
#include "charts/phase_names.h"
#include "charts/png_file.h"
#include "common/console.h"
#include "shell/keys.h"

namespace kovra {
namespace {

constexpr int CentreX = 240;
constexpr int CentreY = 80;
constexpr int Radius = 75;

// The patterns of the slices in turn, one for each phase.
constexpr FillPattern kSlicePatterns[PhaseCount] = {FillPattern::Empty,      FillPattern::Lines,
                                                    FillPattern::Slashes,    FillPattern::LightBackslashes,
                                                    FillPattern::CrossHatch, FillPattern::WideDots};

}  // namespace

// Whole numbers throughout, so that the halves are exact.
int ShareDegrees(int length, int total) {
  total = std::max(total, 1);
  // Adding half the divisor before dividing rounds a half up: 1 of 16 is 22.5 degrees, and (720 +
  // 16) / 32 gives 23.
  return (2 * length * 360 + total) / (2 * total);
}

std::string SharePercentText(int length, int total) {
  total = std::max(total, 1);
  // Works in tenths of a percent: 1 of 6 gives (2000 + 6) / 12 = 167, written "16.7".
  const int tenths = (2 * length * 1000 + total) / (2 * total);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void DrawPieChart(GraphicsScreen& screen, const ProjectRecord& project) {
  int lengths[PhaseCount];
  int total = 0;
  for (int k = 0; k < PhaseCount; ++k) {
    lengths[k] = PlannedLength(project.GanttBars[k]);
    total += lengths[k];
  }

  screen.OutTextXY(5, 170, "Project: " + project.ProjectName.str());
  screen.Line(1, 160, 360, 160);

  int endAngle = 0;
  int startAngle = 0;
  std::uint8_t colour = 1;
  int legendY = 10;
  for (int k = 0; k < PhaseCount; ++k) {
    // Each angle is rounded separately, so the sum can pass 360: lengths 1, 1, 1, 1, 1, 11 give 5
    // x 23 + 248 = 363. The cap keeps the last slice from overlapping the first.
    endAngle = std::min(endAngle + ShareDegrees(lengths[k], total), 360);
    const std::string percent = SharePercentText(lengths[k], total);
    screen.SetFillStyle(kSlicePatterns[k], colour);
    screen.SetColour(colour);
    screen.PieSlice(CentreX, CentreY, startAngle, endAngle, Radius);
    screen.Rectangle(5, legendY, 25, legendY + 20);
    // The outline must already be drawn in this same colour, since it is the border that stops the
    // fill; the start point lies one pixel inside its corner.
    screen.FloodFill(6, legendY + 1, colour);
    screen.OutTextXY(35, legendY + 10, PhaseNames[static_cast<std::size_t>(k)]);
    screen.OutTextXY(110, legendY + 10, "=" + percent + "%");
    startAngle = endAngle;
    // Colours run 1, 2, 3, 1, 2, 3, skipping the background 0; phases that share a colour differ
    // in pattern.
    colour = colour == GraphicsScreen::MaxColour ? 1 : static_cast<std::uint8_t>(colour + 1);
    legendY += 25;
  }
}

void ShowPieChart(const ProjectRecord& project) {
  GraphicsScreen screen;
  DrawPieChart(screen, project);
  const Picture picture = screen.ToPicture();
  // Saved before the display is tried, so the file does not depend on a picture being shown. An
  // empty variable counts as unset.
  if (const char* path = std::getenv("KOVRA_PIE_PNG"); path && *path) SavePicturePng(picture, path);
  Crt().WithPictureShown(picture, [] {
    bool extended = false;
    ReadKeyExt(extended);
  });
}

}  // namespace kovra
