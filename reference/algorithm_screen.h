#pragma once
#include "reference/algorithm_record.h"

namespace kovra {

// Where line slot 1..10 of a page stands on the work area.
inline constexpr int AlgorithmTextColumn = 25;
inline constexpr int AlgorithmMarkerColumn = 23;
inline int AlgorithmSlotRow(int slot) { return slot + 6; }

// The algorithm work area: title, ten underscore guides, the upper and the
// lower double-line box with the key legend; white on blue.
void ShowAlgorithmScreen();

// The ten underscore guides in colour 15, wiping any text shown over them.
void ShowAlgorithmGuides();

// Page 0..2 of the record in colour 14: its number in the upper box's top
// edge and its ten lines over the guides.
void ShowAlgorithmPage(int page, const AlgorithmRecord& rec);

}  // namespace kovra
