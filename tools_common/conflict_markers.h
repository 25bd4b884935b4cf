#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kovra {

// A regenerated source whose hand changes clash with the new generated text
// holds both versions of each clashing piece between marker lines:
//
//   <<<<<<< your changes
//   ...the lines as the analyst left them...
//   =======
//   ...the lines as the generator writes them now...
//   >>>>>>> generated
//
// Construct Prototype writes them and makepro refuses a source that still
// holds any.
inline constexpr const char* YourChangesLabel = "your changes";
inline constexpr const char* GeneratedLabel = "generated";

// One marker line of a text: its number (from 1) and the line without its
// line end.
struct ConflictMarker {
  std::size_t Line;
  std::string Text;
  bool OpensConflict;  // the "<<<<<<<" line
};

// Every marker line of text: seven "<" or seven ">" at the start of a line,
// followed by a blank or the line end, or seven "=" alone on a line. Lines
// end with LF, with or without a CR before it.
std::vector<ConflictMarker> ConflictMarkers(std::string_view text);

// How many conflicts the markers open.
int ConflictCount(const std::vector<ConflictMarker>& markers);

}  // namespace kovra
