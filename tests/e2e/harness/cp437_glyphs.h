#pragma once
#include <cstdint>

namespace kovra::e2e {

// The code page 437 byte whose glyph is `ch` (box drawing, blocks, arrows,
// accented letters, ...), or -1 when the code page has no such glyph.
// Printable ASCII maps to itself. The table is kept here, apart from the
// program's own, so that a wrong glyph in the program is seen by the tests
// instead of being read back through the same mistake.
int Cp437ByteOf(char32_t ch);

}  // namespace kovra::e2e
