/*
 * Splits a text into lines, collects those that are merge conflict markers with their line
 * numbers, and counts conflicts by the opening markers alone.
 */
#include "tools_common/conflict_markers.h"

#include <algorithm>

namespace kovra {
namespace {

constexpr std::size_t MarkerLength = 7;

// A line that starts with seven of `mark`, followed by nothing or a blank.
bool StartsWithMarker(std::string_view line, char mark) {
  if (line.size() < MarkerLength) return false;
  // Finds a different character among the first seven: "<<<<<< x" gives 6 and fails. Eight marks
  // give npos and pass here, but the eighth is no blank, so the next check refuses them.
  if (line.find_first_not_of(mark) < MarkerLength) return false;
  return line.size() == MarkerLength || line[MarkerLength] == ' ';
}

}  // namespace

std::vector<ConflictMarker> ConflictMarkers(std::string_view text) {
  std::vector<ConflictMarker> markers;
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a last LF, end is npos and end + 1 would wrap to 0, so the loop would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const bool opens = StartsWithMarker(line, '<');
    const bool separates = line.size() == MarkerLength && line.find_first_not_of('=') == std::string_view::npos;
    if (opens || separates || StartsWithMarker(line, '>')) {
      markers.push_back({number, std::string(line), opens});
    }
  }
  return markers;
}

int ConflictCount(const std::vector<ConflictMarker>& markers) {
  return static_cast<int>(
      std::count_if(markers.begin(), markers.end(), [](const ConflictMarker& marker) { return marker.OpensConflict; }));
}

}  // namespace kovra
