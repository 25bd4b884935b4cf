#pragma once
#include "reference/algorithm_record.h"

namespace kovra {

// The work-area editor: starts on page 1, slot 1; Up and Down move the
// marker round the ten slots of the page, PgUp and PgDn turn the pages
// round, E edits the line under the marker, X returns the record.
void EditAlgorithmPages(AlgorithmRecord& rec);

}  // namespace kovra
