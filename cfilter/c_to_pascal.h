#pragma once
#include "cfilter/output_bytes.h"
#include "menucast/text_mode_reader.h"

namespace kovra {

// Copies the input to the output in one pass, rewriting C tokens into their
// Pascal counterparts on the way, and flushes the output at the end. Stops
// early when the output fails.
void FilterCToPascal(TextModeReader& input, OutputBytes& output);

}  // namespace kovra
