#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace kovra {

// One character of the 8 x 8 bitmap font: eight rows from the top, the
// leftmost pixel in the top bit of each row.
using Glyph8x8 = std::array<std::uint8_t, 8>;

// The glyph of every code page 437 byte. The table is made at build time
// from a console font of the system (see make_font_table.cpp).
const std::array<Glyph8x8, 256>& Cp437Font();

// The font file the table was made from.
std::string_view Cp437FontSource();

}  // namespace kovra
