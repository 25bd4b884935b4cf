#pragma once
#include <string>
#include <vector>

namespace kovra {

// The conflict markers that a merge of hand changes left in the Pascal
// sources (NAME.PAS, any case) of the current folder, one line for each:
// the file, the line number and the marker, the files in name order. Such
// a source does not compile, and the markers show where the analyst has to
// choose between their own lines and the generated ones.
std::vector<std::string> ConflictMarkersInSources();

}  // namespace kovra
