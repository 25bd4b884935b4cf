#pragma once
#include <string>

#include "charts/graphics_screen.h"
#include "project/project_record.h"

namespace kovra {

// A phase's share of the total planned time: in whole degrees, a half
// rounding up, and as a percentage with one decimal ("16.7", "5.0").
// A total of 0 counts as 1.
int ShareDegrees(int length, int total);
std::string SharePercentText(int length, int total);

// Draws the pie chart of the phases' planned time and its legend on the
// graphics screen.
void DrawPieChart(GraphicsScreen& screen, const ProjectRecord& project);

// The pie chart in place of the text screen until a key is pressed; when
// no picture can be shown, returns at once. With KOVRA_PIE_PNG set in the
// environment the picture is also saved there as a PNG image.
void ShowPieChart(const ProjectRecord& project);

}  // namespace kovra
