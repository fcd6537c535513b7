#pragma once

#include <array>
#include <cstdint>

namespace darv {

// One character of the 8 x 8 font: eight rows from the top, bit 7 the
// leftmost pixel of a row.
using GlyphRows = std::array<std::uint8_t, 8>;

// The glyph of a character code: printable ASCII 32..126 and the arrows 24
// (up), 25 (down), 26 (right) and 27 (left). Every other code is blank.
const GlyphRows& Glyph(unsigned char code);

// The character code whose glyph is exactly this pattern; 32 when none is.
int RecogniseGlyph(const GlyphRows& rows);

}  // namespace darv
