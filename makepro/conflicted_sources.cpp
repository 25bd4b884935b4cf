#include "makepro/conflicted_sources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "makepro/printable.h"
#include "makepro/small_file.h"
#include "tools_common/conflict_markers.h"

namespace kovra {
namespace {

// Far more than any unit of a generated system, filled in or not.
constexpr std::size_t kLargestSource = 16 * 1024 * 1024;

bool IsPascalSource(const std::filesystem::directory_entry& entry) {
  std::string extension = entry.path().extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  std::error_code error;
  return extension == ".PAS" && entry.is_regular_file(error);
}

std::vector<std::string> PascalSources() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(".", error)) {
    if (IsPascalSource(entry)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::vector<std::string> ConflictMarkersInSources() {
  std::vector<std::string> lines;
  for (const std::string& name : PascalSources()) {
    // A source that cannot be read is left to the compiler to report.
    const SmallFile source = ReadSmallFile(name, kLargestSource);
    if (!source.Bytes) continue;
    for (const ConflictMarker& marker : ConflictMarkers(*source.Bytes)) {
      lines.push_back(Printable(name) + " line " + std::to_string(marker.Line) + ": " + Printable(marker.Text));
    }
  }
  return lines;
}

}  // namespace kovra
