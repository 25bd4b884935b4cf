/*
 * Both functions pull the start back to unit 56 at most and then limit the length to the units
 * left, so start 50 with length 10 gets length 7.
 */
#include "charts/gantt_bars.h"

#include <algorithm>

namespace kovra {
namespace {

int DrawableStart(const GanttBar& bar) { return std::min<int>(bar.Start, ChartUnits - 1); }

}  // namespace

GanttBar DrawableBar(const GanttBar& bar) {
  const int start = DrawableStart(bar);
  const int length = std::clamp<int>(bar.Length, 1, ChartUnits - start);
  return GanttBar{static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(length)};
}

int PlannedLength(const GanttBar& bar) { return std::min<int>(bar.Length, ChartUnits - DrawableStart(bar)); }

}  // namespace kovra
