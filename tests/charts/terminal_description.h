#pragma once

namespace kovra::testing {

// The colours the terminal description of this name gives (its "colors"
// capability), -1 when it gives none or there is no such description.
int ColoursOfDescription(const char* term);

}  // namespace kovra::testing
