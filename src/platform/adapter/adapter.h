#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace darv {

inline constexpr int kScreenWidth = 320;  // graphics pixels, and 40 text columns of 8
inline constexpr int kScreenHeight = 200;
inline constexpr int kTextRows = 25;
inline constexpr int kCellSize = 8;

enum class VideoMode { Text40, Text80, Graphics };

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point, Point) = default;
};

// A rectangle of graphics pixels taken with GetBlock, colour numbers 0..3.
struct PixelBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row
};

// The picture as the adapter would send it to the monitor: RGB 0xRRGGBB.
struct Frame {
    int width = 0;   // 320, or 640 in 80-column text mode
    int height = 0;  // 200
    std::vector<std::uint32_t> rgb;
};

// The emulated Color/Graphics Adapter: plain memory that every backend shares.
// It holds the display memory, the text cursor, the colours, the graphics pen
// and display-controller register 2; a backend only presents it.
//
// Rows and columns count from 1; pixels from (0,0) at the top left. Graphics
// operations clip to the screen. Colour numbers are 0..3 in graphics mode.
class Adapter {
public:
    Adapter();

    // Modes. Each clears the screen, homes the cursor and sets register 2 to
    // the standard position of its width (45 for 40 columns), as a mode
    // change reprograms the display controller.
    void SetTextMode(int columns);  // 40 or 80
    void SetGraphicsMode();         // 320 x 200, four colours
    VideoMode Mode() const { return mode_; }
    int Columns() const;

    void SetColourBurst(bool on);  // off: black-and-white text
    bool ColourBurst() const { return colourBurst_; }
    // Text modes: foreground 0..15 (+16 blinks), background 0..7, border 0..15.
    void SetTextColours(int foreground, int background, int border);
    // Graphics mode: background colour 0..15 and palette 0 or 1.
    void SetGraphicsColours(int background, int palette);
    void SetCursorVisible(bool visible);
    void SetCursorShape(int startLine, int endLine);
    bool CursorVisible() const { return cursorVisible_; }
    // The function-key legend that a BASIC screen keeps on row 25. While it is
    // shown, row 25 belongs to it and text scrolls within rows 1 to 24.
    void SetKeyLegendVisible(bool visible);
    bool KeyLegendVisible() const { return keyLegendVisible_; }

    // Text, in every mode. Print continues from the cursor; a carriage return
    // (13) moves to column 1 of the next row; text wraps at the right edge and
    // the screen scrolls up when the cursor passes row 25. In graphics mode a
    // character fills its whole 8 x 8 cell: the glyph in colour 3, the rest 0.
    // Every code other than 13 is shown as its glyph. Rows and columns outside
    // the screen are brought to its nearest edge.
    void Locate(int row, int column);
    int CursorRow() const { return cursorRow_; }
    int CursorColumn() const { return cursorColumn_; }
    void Print(std::string_view text);
    void PrintAt(int row, int column, std::string_view text);
    void ClearScreen();
    // The character code shown at a cell, 32 where none can be recognised.
    int CharacterAt(int row, int column) const;

    // Graphics. Every operation leaves the pen (the last point referenced) as
    // noted; the drawing strings continue from it. A mode change and a clear
    // screen put the pen at the centre (160, 100). In text mode the graphics
    // operations draw nothing and pixels read 0.
    Point Pen() const { return pen_; }
    void SetPen(Point p) { pen_ = p; }
    void SetPixel(int x, int y, int colour);                // pen at (x, y)
    int PixelAt(int x, int y) const;                        // 0 off the screen
    void Line(int x0, int y0, int x1, int y1, int colour);  // both ends; pen at end
    void Box(int x0, int y0, int x1, int y1, int colour);   // outline; pen at (x1, y1)
    void FilledBox(int x0, int y0, int x1, int y1, int colour);
    // Paints every pixel 4-connected to the seed through pixels not of the
    // border colour; nothing when the seed has the border colour. Pen at seed.
    void Fill(int x, int y, int fillColour, int borderColour);
    // Circle with the aspect correction of the 320 x 200 mode (the vertical
    // radius is 5/6 of the horizontal one). Pen at the centre.
    void Circle(int cx, int cy, int radius, int colour);
    PixelBlock GetBlock(int x0, int y0, int x1, int y1) const;  // corners inclusive
    void PutBlock(int x, int y, const PixelBlock& block);       // replaces exactly

    // Display controller: index to port 3D4h, data to 3D5h.
    void OutPort(std::uint16_t port, std::uint8_t value);
    int SyncPosition() const { return registers_[2]; }
    // How far the picture stands right of its standard place, in pixels of the
    // 320-wide picture: 8 for each unit that register 2 is below standard.
    int HorizontalShiftPixels() const;

    // Display memory at B800:0000 in the adapter's own layout.
    std::uint8_t ReadDisplayMemory(std::uint32_t offset) const;
    void WriteDisplayMemory(std::uint32_t offset, std::uint8_t value);

    // Presentation: Generation changes whenever the picture may have changed.
    std::uint64_t Generation() const { return generation_; }
    Frame Render() const;
    std::uint32_t BorderRgb() const;

private:
    static constexpr std::uint32_t kDisplayMemoryBytes = 0x4000;

    // adapter.cpp
    void ResetForMode(std::uint8_t standardSync);
    int StandardSync() const;
    bool TextCursorShown() const;
    void BumpIfCursorShown();
    void WriteMemory(std::uint32_t offset, std::uint8_t value);
    bool IsShown(std::uint32_t offset) const;
    // text.cpp
    std::uint8_t TextAttribute() const;
    int LastScrollRow() const;
    void MoveCursor(int row, int column);
    void NextLine();
    void PutCharacter(int row, int column, unsigned char code);
    void ScrollUp(int lastRow);
    void ClearTextRow(int row);
    // graphics.cpp
    static bool OnScreen(int x, int y);
    void PutPixel(int x, int y, int colour);  // no pen, no clipping check
    int PixelColour(int x, int y) const;      // on the screen only

    VideoMode mode_ = VideoMode::Text40;
    bool colourBurst_ = true;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    Point pen_{};
    std::array<std::uint8_t, 32> registers_{};
    std::uint64_t generation_ = 0;

    std::array<std::uint8_t, kDisplayMemoryBytes> memory_{};
    int columns_ = 40;
    int textForeground_ = 7;  // 0..15, +16 blinks
    int textBackground_ = 0;
    int border_ = 0;
    int graphicsBackground_ = 0;
    int palette_ = 1;
    bool cursorVisible_ = true;
    int cursorStartLine_ = 6;
    int cursorEndLine_ = 7;
    bool keyLegendVisible_ = false;
    std::uint8_t controllerIndex_ = 0;
};

}  // namespace darv
