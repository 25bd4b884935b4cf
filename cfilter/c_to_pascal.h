#pragma once
#include "cfilter/dos_text_window.h"
#include "cfilter/output_bytes.h"

namespace kovra {

// Copies the input to the output in one pass, rewriting C tokens into their
// Pascal counterparts on the way, and flushes the output at the end. Stops
// early when the output fails.
void FilterCToPascal(DosTextWindow& input, OutputBytes& output);

}  // namespace kovra
