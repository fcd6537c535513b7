#pragma once

#include <cstdint>

namespace darv::layout {

// Text modes: a character byte and an attribute byte for each cell, row by row.
inline constexpr std::uint32_t kBytesPerCell = 2;
// Attribute: foreground in bits 0..3, background in bits 4..6, blink in bit 7.
inline constexpr std::uint8_t kBlinkBit = 0x80;

// Graphics mode: four pixels a byte, the leftmost in the top two bits; even
// rows from offset 0, odd rows from 2000h, 80 bytes a row.
inline constexpr std::uint32_t kOddRowsOffset = 0x2000;
inline constexpr std::uint32_t kGraphicsBytesPerRow = 80;
inline constexpr std::uint32_t kGraphicsBankBytes = 8000;

constexpr std::uint32_t PixelByte(int x, int y) {
    return static_cast<std::uint32_t>(y & 1) * kOddRowsOffset +
           static_cast<std::uint32_t>(y >> 1) * kGraphicsBytesPerRow +
           static_cast<std::uint32_t>(x >> 2);
}
constexpr int PixelShift(int x) {
    return 6 - 2 * (x & 3);
}

}  // namespace darv::layout
