#include <array>

#include "platform/adapter/adapter.h"
#include "platform/adapter/display_layout.h"
#include "platform/adapter/font.h"

namespace darv {
namespace {

// The sixteen colours of the adapter's RGB output; 6 is brown rather than a
// dark yellow, as the monitors show it.
constexpr std::array<std::uint32_t, 16> kAdapterColours = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Graphics colours 1..3 of each palette, as adapter colour numbers: palette 0
// green, red, brown; palette 1 cyan, magenta, white.
constexpr std::array<std::array<int, 3>, 2> kPaletteColours = {{{2, 4, 6}, {11, 13, 15}}};

// Without the colour burst a colour monitor shows only the brightness of the
// signal: the luma of the colour as a shade of grey.
std::uint32_t Grey(std::uint32_t rgb) {
    const std::uint32_t red = (rgb >> 16) & 0xFF;
    const std::uint32_t green = (rgb >> 8) & 0xFF;
    const std::uint32_t blue = rgb & 0xFF;
    const std::uint32_t luma = (299 * red + 587 * green + 114 * blue + 500) / 1000;
    return (luma << 16) | (luma << 8) | luma;
}

}  // namespace

Frame Adapter::Render() const {
    const auto shown = [this](int colourNumber) {
        const std::uint32_t rgb = kAdapterColours[colourNumber];
        return colourBurst_ ? rgb : Grey(rgb);
    };
    Frame frame;
    frame.height = kScreenHeight;
    if (mode_ == VideoMode::Graphics) {
        frame.width = kScreenWidth;
        frame.rgb.resize(static_cast<std::size_t>(frame.width) * frame.height);
        const std::array<std::uint32_t, 4> colours = {
            shown(graphicsBackground_), shown(kPaletteColours[palette_][0]),
            shown(kPaletteColours[palette_][1]), shown(kPaletteColours[palette_][2])};
        // A byte at a time, four pixels from its top bits down: a window
        // renders the whole picture at every change, even of one pixel.
        for (int y = 0; y < kScreenHeight; ++y) {
            const std::uint8_t* bytes = &memory_[layout::PixelByte(0, y)];
            std::uint32_t* pixels = &frame.rgb[static_cast<std::size_t>(y) * frame.width];
            for (int x = 0; x < kScreenWidth; x += 4) {
                const std::uint8_t byte = bytes[x / 4];
                pixels[x] = colours[byte >> 6];
                pixels[x + 1] = colours[(byte >> 4) & 3];
                pixels[x + 2] = colours[(byte >> 2) & 3];
                pixels[x + 3] = colours[byte & 3];
            }
        }
        return frame;
    }
    frame.width = columns_ * kCellSize;
    frame.rgb.resize(static_cast<std::size_t>(frame.width) * frame.height);
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < columns_; ++column) {
            const std::uint32_t offset =
                static_cast<std::uint32_t>(row * columns_ + column) * layout::kBytesPerCell;
            const GlyphRows& glyph = Glyph(memory_[offset]);
            const std::uint8_t attribute = memory_[offset + 1];
            const std::uint32_t foreground = shown(attribute & 0x0F);
            const std::uint32_t background = shown((attribute >> 4) & 0x07);
            const bool cursorHere =
                cursorVisible_ && row + 1 == cursorRow_ && column + 1 == cursorColumn_;
            for (int y = 0; y < kCellSize; ++y) {
                const bool cursorLine =
                    cursorHere && (cursorStartLine_ <= cursorEndLine_
                                       ? y >= cursorStartLine_ && y <= cursorEndLine_
                                       : y >= cursorStartLine_ || y <= cursorEndLine_);
                for (int x = 0; x < kCellSize; ++x) {
                    const bool lit = cursorLine || (glyph[y] & (0x80 >> x)) != 0;
                    frame.rgb[(row * kCellSize + y) * frame.width + column * kCellSize + x] =
                        lit ? foreground : background;
                }
            }
        }
    }
    return frame;
}

std::uint32_t Adapter::BorderRgb() const {
    const int colourNumber = mode_ == VideoMode::Graphics ? graphicsBackground_ : border_;
    const std::uint32_t rgb = kAdapterColours[colourNumber];
    return colourBurst_ ? rgb : Grey(rgb);
}

}  // namespace darv
