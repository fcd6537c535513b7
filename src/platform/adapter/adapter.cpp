/*
 * Keeps the emulated adapter's mode, colours, cursor flags, controller registers and display
 * memory, and raises a generation counter when a change can alter the picture. A mode change first
 * sets the mode and column count, then goes through one shared reset that restores register 2 and
 * clears the memory. Later setters store their values in every mode but mostly raise the counter
 * only if the current mode shows them. Memory writes from outside wrap into range before one
 * routine compares, stores and counts them.
 */
#include "platform/adapter/adapter.h"

#include <cassert>

#include "platform/adapter/display_layout.h"

namespace darv {
namespace {

constexpr std::uint16_t kControllerIndexPort = 0x3D4;
constexpr std::uint16_t kControllerDataPort = 0x3D5;
constexpr std::uint8_t kControllerIndexMask = 0x1F;
constexpr int kSyncRegister = 2;

// Register 2 at its standard value centres the picture: 45 character clocks
// in the 40-column and graphics timings, 90 in the 80-column timing, whose
// character clock is half as long.
constexpr std::uint8_t kStandardSyncNarrow = 45;
constexpr std::uint8_t kStandardSyncWide = 90;
constexpr int kShiftPixelsPerUnitNarrow = 8;
constexpr int kShiftPixelsPerUnitWide = 4;

}  // namespace

Adapter::Adapter() {
    // Without this reset register 2 would start at 0, and the shift would come out as (45 - 0) * 8
    // = 360 pixels.
    SetTextMode(40);
}

void Adapter::SetTextMode(int columns) {
    assert(columns == 40 || columns == 80);
    mode_ = columns == 80 ? VideoMode::Text80 : VideoMode::Text40;
    // With asserts compiled out, any width other than 80 falls back to 40.
    columns_ = columns == 80 ? 80 : 40;
    ResetForMode(columns_ == 80 ? kStandardSyncWide : kStandardSyncNarrow);
}

void Adapter::SetGraphicsMode() {
    mode_ = VideoMode::Graphics;
    columns_ = 40;
    ResetForMode(kStandardSyncNarrow);
}

void Adapter::ResetForMode(std::uint8_t standardSync) {
    // A mode change reprograms the display controller and the monitor
    // resynchronises, which is always a visible event.
    ++generation_;
    registers_[kSyncRegister] = standardSync;
    memory_.fill(0);
    ClearScreen();
}

int Adapter::StandardSync() const {
    return mode_ == VideoMode::Text80 ? kStandardSyncWide : kStandardSyncNarrow;
}

int Adapter::Columns() const {
    return columns_;
}

void Adapter::SetColourBurst(bool on) {
    if (colourBurst_ == on) return;
    colourBurst_ = on;
    ++generation_;
}

void Adapter::SetTextColours(int foreground, int background, int border) {
    textForeground_ = foreground & 0x1F;
    textBackground_ = background & 0x07;
    const int newBorder = border & 0x0F;
    // Foreground and background only colour what is printed from now on.
    if (newBorder != border_ && mode_ != VideoMode::Graphics) ++generation_;
    border_ = newBorder;
}

void Adapter::SetGraphicsColours(int background, int palette) {
    const int newBackground = background & 0x0F;
    const int newPalette = palette & 1;
    // Compared before the fields are overwritten. In text mode the new values are only stored,
    // since the later switch to graphics raises the generation itself.
    const bool changed = newBackground != graphicsBackground_ || newPalette != palette_;
    graphicsBackground_ = newBackground;
    palette_ = newPalette;
    if (changed && mode_ == VideoMode::Graphics) ++generation_;
}

void Adapter::SetCursorVisible(bool visible) {
    if (cursorVisible_ == visible) return;
    cursorVisible_ = visible;
    // BumpIfCursorShown would not do here: once the cursor is hidden it sees nothing shown, and
    // the hiding would go unnoticed.
    if (mode_ != VideoMode::Graphics) ++generation_;
}

void Adapter::SetCursorShape(int startLine, int endLine) {
    if (startLine == cursorStartLine_ && endLine == cursorEndLine_) return;
    cursorStartLine_ = startLine;
    cursorEndLine_ = endLine;
    BumpIfCursorShown();
}

void Adapter::SetKeyLegendVisible(bool visible) {
    keyLegendVisible_ = visible;
}

bool Adapter::TextCursorShown() const {
    return cursorVisible_ && mode_ != VideoMode::Graphics;
}

void Adapter::BumpIfCursorShown() {
    if (TextCursorShown()) ++generation_;
}

void Adapter::OutPort(std::uint16_t port, std::uint8_t value) {
    if (port == kControllerIndexPort) {
        // The mask keeps the index within the 32 registers, so the data write needs no bounds
        // check; 22h selects register 2.
        controllerIndex_ = value & kControllerIndexMask;
    } else if (port == kControllerDataPort) {
        std::uint8_t& reg = registers_[controllerIndex_];
        if (controllerIndex_ == kSyncRegister && reg != value) ++generation_;
        reg = value;
    }
}

int Adapter::HorizontalShiftPixels() const {
    // A value of 43 gives 2 * 8 = 16 pixels to the right in 40 columns; values above standard give
    // a negative shift, to the left.
    const int unitsBelowStandard = StandardSync() - registers_[kSyncRegister];
    return unitsBelowStandard *
           (mode_ == VideoMode::Text80 ? kShiftPixelsPerUnitWide : kShiftPixelsPerUnitNarrow);
}

std::uint8_t Adapter::ReadDisplayMemory(std::uint32_t offset) const {
    return memory_[offset % kDisplayMemoryBytes];
}

void Adapter::WriteDisplayMemory(std::uint32_t offset, std::uint8_t value) {
    WriteMemory(offset % kDisplayMemoryBytes, value);
}

void Adapter::WriteMemory(std::uint32_t offset, std::uint8_t value) {
    assert(offset < kDisplayMemoryBytes);
    // Rewriting the same byte leaves the generation alone.
    if (memory_[offset] == value) return;
    memory_[offset] = value;
    if (IsShown(offset)) ++generation_;
}

bool Adapter::IsShown(std::uint32_t offset) const {
    if (mode_ == VideoMode::Graphics) {
        // The remainder lets one test serve both row banks; bytes past the end of a bank are
        // stored but not displayed.
        return offset % layout::kOddRowsOffset < layout::kGraphicsBankBytes;
    }
    // The first 1000 cells count in 40 columns, the first 2000 in 80.
    return offset < static_cast<std::uint32_t>(columns_ * kTextRows) * layout::kBytesPerCell;
}

}  // namespace darv
