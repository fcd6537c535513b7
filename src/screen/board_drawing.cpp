/*
 * Draws the board, its pieces and the clock panel by outlining shapes and flooding them with
 * colour. DrawBoardScreen sets the mode, then lays down grid, panel, squares, saved corners and
 * pieces in that order, since the fills need finished lines to stop at. The screen doubles as
 * memory: a square's colour is read back from a pixel near its corner when a piece is removed or a
 * bishop is marked. The drawing interpreter shares the adapter's pen, so a fill or circle also
 * decides where the next string starts.
 */
#include <cassert>
#include <cstdlib>
#include <string>

#include "screen/game_screen.h"
#include "screen/layout.h"
#include "screen/pictures.h"
#include "screen/texts.h"

namespace darv {

namespace {

// Points inside a square, from its top-left grid corner.
constexpr Point kSquareColourProbe{2, 2};  // always the square's own colour
constexpr Point kBaseSeed{12, 20};         // on the base of every piece shape
constexpr Point kBodySeed{12, 18};         // inside every outline
constexpr Point kBishopMarkCentre{14, 14};

// The body seed {12, 18} on row 1, file 3, whose corner is (60, 168), becomes (72, 186).
Point Offset(Point square, Point delta) {
    return {square.x + delta.x, square.y + delta.y};
}

}  // namespace

// Positive codes are the person's pieces and negative ones the computer's, so the same code
// changes colour with humanColour: -3 is black for +1 and white for -1. Code 0 gives the white
// colour.
int GameScreen::PieceColour(PieceCode code, int humanColour) const {
    const bool black = (code < 0 && humanColour > 0) || (code > 0 && humanColour < 0);
    return black ? colours_.blackPieceColour : colours_.whitePieceColour;
}

void GameScreen::DrawBoardScreen(const Board& board, ShownBoard& shown, int humanColour) {
    display_.ClearScreen();
    display_.SetGraphicsMode();
    display_.SetColourBurst(true);
    // Must follow the mode change, which reprograms the display controller and with it the picture
    // position.
    SetHorizontalSync();
    display_.SetGraphicsColours(0, 1);
    // The grid has to be in the dark square colour, because PaintSquares uses that colour as the
    // border of its fills.
    drawing_.SetColour(colours_.darkSquareColour);
    drawing_.Run(pictures::kGrid);
    DrawClockPanel(humanColour);
    PaintSquares();
    // The squares are painted but still bare here; after the next call the corners could hold
    // parts of pieces.
    SaveLabelCorners();
    RedrawAllSquares(board, shown, humanColour);
}

void GameScreen::PaintSquares() {
    for (int file = 1; file <= 8; ++file) {
        for (int row = 1; row <= 8; ++row) {
            // Row 1, file 1 has its corner at (0, 168), so its fill starts at (2, 170), just
            // inside the grid lines.
            const Point seed = Offset(SquarePosition(row, file), kSquareColourProbe);
            const int colour =
                IsDarkSquare(row, file) ? colours_.darkSquareColour : colours_.lightSquareColour;
            display_.Fill(seed.x, seed.y, colour, colours_.darkSquareColour);
        }
    }
}

void GameScreen::RedrawAllSquares(const Board& board, ShownBoard& shown, int humanColour) {
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) {
            DrawSquare(board, row, file, humanColour);
            // Keeps the record of what is on the screen in step with the board, square by square.
            shown.At(row, file) = board.At(row, file);
        }
    }
}

// Removes whatever piece stands on the square: every shape covers the seed
// point of its base, and the fill stops only at the square's own colour.
void GameScreen::ClearSquare(Point square) {
    const Point probe = Offset(square, kSquareColourProbe);
    // Reading the colour from the screen spares the caller from passing row and file, but needs a
    // square that PaintSquares has already coloured.
    const int squareColour = display_.PixelAt(probe.x, probe.y);
    const Point seed = Offset(square, kBaseSeed);
    display_.Fill(seed.x, seed.y, squareColour, squareColour);
}

void GameScreen::DrawSquare(const Board& board, int row, int file, int humanColour) {
    assert(IsPlayingSquare(row, file));
    const PieceCode code = board.At(row, file);
    const int pieceColour = PieceColour(code, humanColour);
    const Point square = SquarePosition(row, file);
    // Goes before the move strings, because its fill shifts the pen.
    ClearSquare(square);
    drawing_.SetColour(pieceColour);
    // Both tables are indexed by 1..8, which the assertion above guards. The outline starts
    // wherever these strings leave the pen, so nothing that moves it may come between.
    drawing_.Run(std::string(pictures::fileMoveStrings[file]) +
                 std::string(pictures::rowMoveStrings[row]));
    const int magnitude = std::abs(code);
    const std::string_view outline = pictures::PieceOutline(magnitude);
    // Without an outline there is nothing to fill: the body seed would lie on open square and the
    // colour would spread.
    if (outline.empty()) {
        ClearSquare(square);
        return;
    }
    drawing_.Run(outline);
    const Point body = Offset(square, kBodySeed);
    // The outline has the same colour as the fill and is what stops it.
    display_.Fill(body.x, body.y, pieceColour, pieceColour);
    if (magnitude == piece::kBishop) {
        const Point probe = Offset(square, kSquareColourProbe);
        const int squareColour = display_.PixelAt(probe.x, probe.y);
        // The body is already solid: this fill only brings the pen to the
        // centre of the cross.
        const Point centre = Offset(square, kBishopMarkCentre);
        display_.Fill(centre.x, centre.y, pieceColour, pieceColour);
        // The cross is drawn in the square's colour, so it looks cut out of the body. This colour
        // stays in the interpreter, which is why each drawing step sets its own first.
        drawing_.SetColour(squareColour);
        drawing_.Run(pictures::kBishopMark);
    }
}

void GameScreen::DrawClockPanel(int humanColour) {
    display_.PrintAt(layout::kComputerClockRow, layout::kPanelColumn, texts::blankField);
    display_.PrintAt(layout::kHumanClockRow, layout::kPanelColumn, texts::blankField);
    // Covers the blanks just printed: text rows 22 and 23 take y 168 to 183, inside the box's 164
    // to 188.
    display_.FilledBox(layout::kClockPanelTopLeft.x, layout::kClockPanelTopLeft.y,
                       layout::kClockPanelBottomRight.x, layout::kClockPanelBottomRight.y,
                       colours_.lightSquareColour);
    drawing_.SetColour(colours_.whitePieceColour);
    drawing_.Run(pictures::kSideMarker);
    // The lower half stands beside the person's clock, the upper beside the
    // computer's: each shows the colour that side plays.
    const int lowerColour = humanColour > 0 ? colours_.whitePieceColour : colours_.blackPieceColour;
    const int upperColour = humanColour > 0 ? colours_.blackPieceColour : colours_.whitePieceColour;
    // Both halves are bordered by the marker's lines in the white piece colour, whichever colour
    // fills them.
    display_.Fill(layout::kMarkerLowerSeed.x, layout::kMarkerLowerSeed.y, lowerColour,
                  colours_.whitePieceColour);
    display_.Fill(layout::kMarkerUpperSeed.x, layout::kMarkerUpperSeed.y, upperColour,
                  colours_.whitePieceColour);
}

// The circle leaves the pen where the figure's string begins, so the head must come first.
// Repeating the call with the background colour removes the figure.
void GameScreen::DrawThinkingFigure(int colour) {
    display_.Circle(layout::kThinkingHeadCentre.x, layout::kThinkingHeadCentre.y,
                    layout::kThinkingHeadRadius, colour);
    drawing_.SetColour(colour);
    drawing_.Run(pictures::thinkingFigure);
}

// GetBlock takes both corners inclusively, hence size minus one: x 232 to 240, with y 0 to 8 for
// the dark block and 24 to 32 for the light.
void GameScreen::SaveLabelCorners() {
    constexpr int kLast = layout::kLabelCornerSize - 1;
    darkLabelCorner_ =
        display_.GetBlock(layout::kLabelCornerX, layout::kDarkCornerY,
                          layout::kLabelCornerX + kLast, layout::kDarkCornerY + kLast);
    lightLabelCorner_ =
        display_.GetBlock(layout::kLabelCornerX, layout::kLightCornerY,
                          layout::kLabelCornerX + kLast, layout::kLightCornerY + kLast);
}

// Needs the blocks from SaveLabelCorners. Label row 0 is board row 8, dark on file 8, and the
// colours alternate downwards: label row 3 is board row 5 at y 72, a light square.
void GameScreen::RestoreLabelCorners() {
    for (int labelRow = 0; labelRow < 8; ++labelRow) {
        const int y = labelRow * layout::kSquareHeightPx;
        display_.PutBlock(layout::kLabelCornerX, y,
                          labelRow % 2 == 0 ? darkLabelCorner_ : lightLabelCorner_);
    }
}

}  // namespace darv
