/*
 * Prints, scrolls, clears and reads back text on a grid of cells whose rows and columns count from
 * 1. In text modes a cell is a pair of bytes in display memory; in graphics mode it is a square of
 * pixels drawn from the font. Print puts each character at the cursor and then moves the cursor
 * on, through NextLine at the end of a row, which scrolls once the last scrolling row is reached.
 */
#include <algorithm>

#include "platform/adapter/adapter.h"
#include "platform/adapter/display_layout.h"
#include "platform/adapter/font.h"

namespace darv {
namespace {

constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kBlank = 32;
constexpr int kGlyphColour = 3;
constexpr Point kScreenCentre{kScreenWidth / 2, kScreenHeight / 2};

// With 40 columns, row 2, column 1 is cell 40 and so offset 80.
std::uint32_t CellOffset(int row, int column, int columns) {
    return static_cast<std::uint32_t>((row - 1) * columns + (column - 1)) * layout::kBytesPerCell;
}

}  // namespace

// Bit 4 of the foreground number asks for blinking: foreground 20 on background 1 gives 4 + 10h +
// 80h = 94h. The background has to stay within 0..7, or it would reach the blink bit.
std::uint8_t Adapter::TextAttribute() const {
    const auto blink = (textForeground_ & 16) != 0 ? layout::kBlinkBit : 0;
    return static_cast<std::uint8_t>((textForeground_ & 0x0F) | (textBackground_ << 4) | blink);
}

int Adapter::LastScrollRow() const {
    return keyLegendVisible_ ? kTextRows - 1 : kTextRows;
}

void Adapter::MoveCursor(int row, int column) {
    // Only a real move goes on to BumpIfCursorShown.
    if (row == cursorRow_ && column == cursorColumn_) return;
    cursorRow_ = row;
    cursorColumn_ = column;
    BumpIfCursorShown();
}

void Adapter::Locate(int row, int column) {
    MoveCursor(std::clamp(row, 1, kTextRows), std::clamp(column, 1, columns_));
}

void Adapter::Print(std::string_view text) {
    for (char ch : text) {
        const auto code = static_cast<unsigned char>(ch);
        if (code == kCarriageReturn) {
            NextLine();
            continue;
        }
        PutCharacter(cursorRow_, cursorColumn_, code);
        // The cursor wraps as soon as the last column is written, so a
        // character at row 25, column 40 scrolls the screen.
        if (cursorColumn_ < columns_) {
            MoveCursor(cursorRow_, cursorColumn_ + 1);
        } else {
            NextLine();
        }
    }
}

void Adapter::PrintAt(int row, int column, std::string_view text) {
    Locate(row, column);
    Print(text);
}

void Adapter::NextLine() {
    const int lastRow = LastScrollRow();
    if (cursorRow_ < lastRow) {
        MoveCursor(cursorRow_ + 1, 1);
        return;
    }
    // A cursor that Locate put below the last scrolling row also comes here, and goes back up to
    // that row.
    ScrollUp(lastRow);
    MoveCursor(lastRow, 1);
}

void Adapter::PutCharacter(int row, int column, unsigned char code) {
    if (mode_ != VideoMode::Graphics) {
        const std::uint32_t offset = CellOffset(row, column, columns_);
        WriteMemory(offset, code);
        WriteMemory(offset + 1, TextAttribute());
        return;
    }
    // Unlit pixels are written as 0 too, so the character replaces whatever was drawn in the cell.
    const GlyphRows& glyph = Glyph(code);
    const int left = (column - 1) * kCellSize;
    const int top = (row - 1) * kCellSize;
    for (int y = 0; y < kCellSize; ++y) {
        for (int x = 0; x < kCellSize; ++x) {
            const bool lit = (glyph[y] & (0x80 >> x)) != 0;
            PutPixel(left + x, top + y, lit ? kGlyphColour : 0);
        }
    }
}

void Adapter::ScrollUp(int lastRow) {
    if (mode_ != VideoMode::Graphics) {
        const std::uint32_t rowBytes = static_cast<std::uint32_t>(columns_) * layout::kBytesPerCell;
        // Going upwards in memory, each byte is read from one row further on before the copy
        // overwrites it. The loop stops at the start of lastRow: with 40 columns and lastRow 25 it
        // fills offsets 0..1919 and reads up to 1999.
        for (std::uint32_t offset = 0; offset < CellOffset(lastRow, 1, columns_); ++offset) {
            WriteMemory(offset, memory_[offset + rowBytes]);
        }
    } else {
        for (int y = 0; y < (lastRow - 1) * kCellSize; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) PutPixel(x, y, PixelColour(x, y + kCellSize));
        }
    }
    ClearTextRow(lastRow);
}

void Adapter::ClearTextRow(int row) {
    // In text modes the blanks take the current attribute, so a cleared row shows the current
    // background colour.
    for (int column = 1; column <= columns_; ++column) PutCharacter(row, column, kBlank);
}

void Adapter::ClearScreen() {
    if (mode_ == VideoMode::Graphics) {
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) PutPixel(x, y, 0);
        }
    } else {
        // Goes through every row, including one that LastScrollRow keeps out of scrolling.
        for (int row = 1; row <= kTextRows; ++row) ClearTextRow(row);
    }
    MoveCursor(1, 1);
    pen_ = kScreenCentre;
}

int Adapter::CharacterAt(int row, int column) const {
    if (row < 1 || row > kTextRows || column < 1 || column > columns_) return kBlank;
    if (mode_ != VideoMode::Graphics) return memory_[CellOffset(row, column, columns_)];
    // Only a cell that holds nothing but glyph pixels and dark pixels can be
    // printed text; anything drawn in colours 1 or 2 reads as a blank.
    GlyphRows rows{};
    const int left = (column - 1) * kCellSize;
    const int top = (row - 1) * kCellSize;
    for (int y = 0; y < kCellSize; ++y) {
        for (int x = 0; x < kCellSize; ++x) {
            const int colour = PixelColour(left + x, top + y);
            if (colour == kGlyphColour) {
                rows[y] |= static_cast<std::uint8_t>(0x80 >> x);
            } else if (colour != 0) {
                return kBlank;
            }
        }
    }
    // The pattern must match a glyph exactly, so one stray pixel in colour 3 is enough to make a
    // character read as another or as a blank.
    return RecogniseGlyph(rows);
}

}  // namespace darv
