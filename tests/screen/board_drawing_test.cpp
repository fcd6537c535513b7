/*
 * Draws boards, the clock panel, the thinking figure and the coordinate labels through GameScreen
 * into an Adapter, then reads single pixels, character cells or whole rendered frames back. Many
 * tests compare pictures: one is kept, something is drawn and undone, and the two must be equal.
 * The piece tests run for both values of colourDisplay and go through every kind, sign and square
 * shade with one shared helper. Squares are 30 by 24 pixels, and the offsets used here count from
 * the corner given by SquarePosition.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "pixels.h"
#include "screen/layout.h"
#include "screen_fixture.h"

namespace darv {
namespace {

using testing::Area;
using testing::EmptyBoard;
using testing::PixelsOfColour;
using testing::StartingBoard;

// Kinds only, as positive codes. A positive code is the person's piece and a negative one the
// computer's, so the tests add the sign themselves.
constexpr PieceCode kAllPieces[] = {piece::kPawn, piece::kKnight, piece::kBishop,
                                    piece::kRook, piece::kQueen,  piece::kKing};

// The inside of a square, without its grid lines.
std::vector<int> SquareInside(const Adapter& display, int row, int file) {
    // The grid lines run along the square's own left and top edge, and the next ones at x + 30 and
    // y + 24 belong to its neighbours. Offsets 1 to 29 and 1 to 23 are what lies between.
    const Point p = SquarePosition(row, file);
    return Area(display, p.x + 1, p.y + 1, p.x + 29, p.y + 23);
}

class BoardDrawingTest : public testing::ScreenTest {
protected:
    // Plain tests get the colour display; EveryPieceTest passes its parameter here instead.
    explicit BoardDrawingTest(int colourDisplay = 1) : ScreenTest(colourDisplay) {}

    int BodyColour(int row, int file) const {
        // The point must lie on the body of all six kinds, because the starting position is
        // checked with it. In the bishop it is just below the cross, which ends at y + 17.
        const Point p = SquarePosition(row, file);
        return display.PixelAt(p.x + 12, p.y + 18);
    }
    int SquareColour(int row, int file) const {
        // Close to the corner: past the grid line but outside the area of a piece, which begins at
        // x + 6 and y + 4, so it gives the square's colour whether or not the square is occupied.
        const Point p = SquarePosition(row, file);
        return display.PixelAt(p.x + 2, p.y + 2);
    }
};

// A square is dark when row and file add up to an even number, as for (1,1) and (8,8), and this
// stays so when the person plays black.
TEST_F(BoardDrawingTest, BottomLeftSquareIsDarkInBothOrientations) {
    for (int humanColour : {+1, -1}) {
        BuildBoardScreen(StartingBoard(humanColour), humanColour);
        const int dark = screen.Colours().darkSquareColour;
        const int light = screen.Colours().lightSquareColour;
        EXPECT_EQ(SquareColour(1, 1), dark);
        EXPECT_EQ(SquareColour(1, 2), light);
        EXPECT_EQ(SquareColour(2, 1), light);
        EXPECT_EQ(SquareColour(8, 8), dark);
    }
}

TEST_F(BoardDrawingTest, GridIsDarkAndBuildingRefreshesTheShownBoard) {
    const Board board = StartingBoard(+1);
    BuildBoardScreen(board, +1);

    // The scan positions at 100 fall between grid lines (96 and 120 down, 90 and 120 across), so
    // each pixel read belongs to the crossing line being tested and not to one running along the
    // scan.
    for (int x = 0; x <= 240; x += 30) EXPECT_EQ(display.PixelAt(x, 100), 2) << x;
    for (int y = 0; y < 192; y += 24) EXPECT_EQ(display.PixelAt(100, y), 2) << y;
    for (int row = 1; row <= 8; ++row) {
        // Building the screen must also copy the position into the record of what is shown.
        for (int file = 1; file <= 8; ++file) EXPECT_EQ(shown.At(row, file), board.At(row, file));
    }
}

TEST_F(BoardDrawingTest, StartingPiecesStandInTheirColours) {
    // Rows 1 and 2 are the person's. Playing white they have colour 3 and the computer's rows
    // colour 0; the second half swaps the person's colour and expects the reverse.
    BuildBoardScreen(StartingBoard(+1), +1);
    for (int file = 1; file <= 8; ++file) {
        EXPECT_EQ(BodyColour(1, file), 3);
        EXPECT_EQ(BodyColour(2, file), 3);
        EXPECT_EQ(BodyColour(7, file), 0);
        EXPECT_EQ(BodyColour(8, file), 0);
    }
    BuildBoardScreen(StartingBoard(-1), -1);
    for (int file = 1; file <= 8; ++file) {
        EXPECT_EQ(BodyColour(1, file), 0);
        EXPECT_EQ(BodyColour(8, file), 3);
    }
}

// A piece is white when its code and humanColour have the same sign: code -kRook with humanColour
// -1 is the computer's white rook.
struct PieceColourCase {
    int colourDisplay;
    int humanColour;
    PieceCode code;
    int expected;
};

// GoogleTest calls this to describe a failing case in words instead of bytes.
void PrintTo(const PieceColourCase& c, std::ostream* os) {
    *os << "display " << c.colourDisplay << ", humanColour " << c.humanColour << ", code "
        << c.code;
}

class PieceColourTest : public ::testing::TestWithParam<PieceColourCase> {};

// Builds its own screen instead of using BoardDrawingTest, because the display type is part of
// each case and has to be known when the screen is made. The pixel read is the same body point as
// in BodyColour.
TEST_P(PieceColourTest, ColourFollowsTheGameColourNotTheSide) {
    const PieceColourCase& c = GetParam();
    Adapter display;
    testing::FakeClock clock;
    testing::RecordingSpeaker speaker;
    testing::FakeMemory memory;
    GameScreen screen(display, clock, speaker, memory, profiles::kOnePlayer, c.colourDisplay, 45);
    ShownBoard shown;
    Board board = EmptyBoard();
    board.At(4, 4) = c.code;
    screen.DrawBoardScreen(board, shown, c.humanColour);

    const Point p = SquarePosition(4, 4);
    EXPECT_EQ(display.PixelAt(p.x + 12, p.y + 18), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, PieceColourTest,
    ::testing::Values(
        // colour display: white pieces 3, black 0
        PieceColourCase{1, +1, piece::kRook, 3}, PieceColourCase{1, +1, -piece::kRook, 0},
        PieceColourCase{1, -1, piece::kRook, 0}, PieceColourCase{1, -1, -piece::kRook, 3},
        // black and white: white pieces cyan (1), black 0
        PieceColourCase{0, +1, piece::kKing, 1}, PieceColourCase{0, +1, -piece::kKing, 0},
        PieceColourCase{0, -1, piece::kKing, 0}, PieceColourCase{0, -1, -piece::kKing, 1}));

// Each kind of piece of either colour on a dark (4,4) and a light (4,5) square.
class EveryPieceTest : public BoardDrawingTest,
                       public ::testing::WithParamInterface<int /*colourDisplay*/> {
protected:
    // Makes the fixture's screen with the display type of the current parameter.
    EveryPieceTest() : BoardDrawingTest(GetParam()) {}

    // Calls check 24 times: six kinds, two signs and two files. The tests capture one board by
    // reference, so whatever a call leaves on a square is still there when a later call draws on
    // it.
    template <typename Check>
    void ForEveryPiece(Check check) {
        for (PieceCode kind : kAllPieces) {
            for (int sign : {+1, -1}) {
                for (int file : {4, 5}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "code " << sign * kind << " on file " << file);
                    // Multiplying gives an int, so the code is cast back to the board's type.
                    check(static_cast<PieceCode>(sign * kind), file);
                }
            }
        }
    }
};

// Compares whole frames, so a trace outside the square would fail as well.
TEST_P(EveryPieceTest, EmptySquareDrawnOverAPieceLeavesOnlyTheSquareColour) {
    Board board = EmptyBoard();
    BuildBoardScreen(board, +1);
    const Frame emptyScreen = display.Render();
    ForEveryPiece([&](PieceCode code, int file) {
        board.At(4, file) = code;
        screen.DrawSquare(board, 4, file, +1);
        // Makes sure the piece was visible at all; otherwise the erase check would pass on a
        // screen where nothing had been drawn. A failure leaves only this lambda, and the next
        // piece is still tried.
        ASSERT_NE(display.Render().rgb, emptyScreen.rgb);
        board.At(4, file) = piece::kEmpty;
        screen.DrawSquare(board, 4, file, +1);
        EXPECT_EQ(display.Render().rgb, emptyScreen.rgb);
    });
}

// The second drawing lands on a square that already shows the piece, so this fails if the result
// depends on what was there before.
TEST_P(EveryPieceTest, DrawingASquareTwiceGivesTheSamePicture) {
    Board board = EmptyBoard();
    BuildBoardScreen(board, +1);
    ForEveryPiece([&](PieceCode code, int file) {
        board.At(4, file) = code;
        screen.DrawSquare(board, 4, file, +1);
        const std::vector<int> once = SquareInside(display, 4, file);
        screen.DrawSquare(board, 4, file, +1);
        EXPECT_EQ(SquareInside(display, 4, file), once);
    });
}

TEST_P(EveryPieceTest, PieceReplacesAnotherPieceCompletely) {
    Board board = EmptyBoard();
    BuildBoardScreen(board, +1);
    ForEveryPiece([&](PieceCode code, int file) {
        board.At(4, file) = code;
        screen.DrawSquare(board, 4, file, +1);
        const std::vector<int> alone = SquareInside(display, 4, file);
        // Each piece is first drawn alone as the reference, then over each of the six kinds of the
        // other side. Any pixel of the earlier, differently shaped piece that survived would break
        // the equality.
        for (PieceCode other : kAllPieces) {
            board.At(4, file) = static_cast<PieceCode>(-other);
            screen.DrawSquare(board, 4, file, +1);
            board.At(4, file) = code;
            screen.DrawSquare(board, 4, file, +1);
            EXPECT_EQ(SquareInside(display, 4, file), alone) << "after " << -other;
        }
    });
}

// Square-coloured pixels inside the square that cannot be reached from its
// corner without crossing the piece: holes in the piece.
int EnclosedPixels(const Adapter& display, int row, int file) {
    // A flood fill over square-coloured pixels in four directions, starting at the inner corner.
    // Whatever has that colour but was not reached must be shut in by the piece. The corner is
    // counted without a test, so it has to show the square's colour, which holds while pieces keep
    // away from the edge.
    const Point square = SquarePosition(row, file);
    const int squareColour = display.PixelAt(square.x + 2, square.y + 2);
    std::set<std::pair<int, int>> reached{{square.x + 1, square.y + 1}};
    std::vector<std::pair<int, int>> todo{{square.x + 1, square.y + 1}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
            // Stops the fill at the grid lines on all four sides, so it cannot run into a
            // neighbouring square.
            if (nx <= square.x || nx >= square.x + 30 || ny <= square.y || ny >= square.y + 24) {
                continue;
            }
            // insert reports whether the pixel is new, so each one is queued once and the loop
            // ends.
            if (display.PixelAt(nx, ny) == squareColour && reached.insert({nx, ny}).second) {
                todo.push_back({nx, ny});
            }
        }
    }
    const std::vector<int> inside = SquareInside(display, row, file);
    return static_cast<int>(std::count(inside.begin(), inside.end(), squareColour)) -
           static_cast<int>(reached.size());
}

// The bishop's expected 22 pixels are its two bars, 2 x 7 = 14 and 10 x 1 = 10, less the 2 pixels
// where they cross. A different count means a gap in a piece or a damaged cross.
TEST_P(EveryPieceTest, PieceIsFilledSolidAndStaysInsideItsArea) {
    Board board = EmptyBoard();
    BuildBoardScreen(board, +1);
    ForEveryPiece([&](PieceCode code, int file) {
        board.At(4, file) = code;
        screen.DrawSquare(board, 4, file, +1);
        const int squareColour = SquareColour(4, file);
        const Point p = SquarePosition(4, file);
        // Only the bishop's cross (2 x 7 and 10 x 1 pixels) shows the
        // square's colour inside a piece.
        EXPECT_EQ(EnclosedPixels(display, 4, file), std::abs(code) == piece::kBishop ? 22 : 0);
        // Pieces keep to 17 x 19 pixels from x + 6, y + 4.
        for (int y = p.y + 1; y <= p.y + 23; ++y) {
            for (int x = p.x + 1; x <= p.x + 29; ++x) {
                // Width 17 from x + 6 ends at x + 22, and height 19 from y + 4 ends at y + 22,
                // both included.
                const bool inside = x >= p.x + 6 && x <= p.x + 22 && y >= p.y + 4 && y <= p.y + 22;
                if (!inside) {
                    EXPECT_EQ(display.PixelAt(x, y), squareColour) << x << "," << y;
                }
            }
        }
        // Clears the square so that the next piece on this file starts from an empty one.
        board.At(4, file) = piece::kEmpty;
        screen.DrawSquare(board, 4, file, +1);
    });
}

TEST_P(EveryPieceTest, BishopShowsACrossOfItsSquaresColour) {
    Board board = EmptyBoard();
    BuildBoardScreen(board, +1);
    for (int file : {4, 5}) {
        // With the person playing white, the computer's bishop is black, colour 0 on both display
        // types, so the same numbers serve either parameter.
        board.At(4, file) = -piece::kBishop;
        screen.DrawSquare(board, 4, file, +1);
        const int squareColour = SquareColour(4, file);
        const Point square = SquarePosition(4, file);
        // Both bars have an even width, so there is no true middle pixel. This one is the left of
        // the two middle columns, which is why the long bar runs from -4 to +5.
        const Point centre{square.x + 14, square.y + 14};
        for (int dy = -3; dy <= 3; ++dy) {
            EXPECT_EQ(display.PixelAt(centre.x, centre.y + dy), squareColour);
            EXPECT_EQ(display.PixelAt(centre.x + 1, centre.y + dy), squareColour);
        }
        for (int dx = -4; dx <= 5; ++dx) {
            EXPECT_EQ(display.PixelAt(centre.x + dx, centre.y), squareColour);
        }
        // Bounded by the body on every side.
        EXPECT_EQ(display.PixelAt(centre.x - 5, centre.y), 0);
        // The bar's last pixel on the right is at +5, so the body resumes at +6, against -5 on the
        // left.
        EXPECT_EQ(display.PixelAt(centre.x + 6, centre.y), 0);
        EXPECT_EQ(display.PixelAt(centre.x, centre.y - 4), 0);
        EXPECT_EQ(display.PixelAt(centre.x, centre.y + 4), 0);
    }
}

// The parameter is the display type, and the names replace the plain index in the test's name.
INSTANTIATE_TEST_SUITE_P(Displays, EveryPieceTest, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& display) {
                             return display.param == 1 ? "Colour" : "BlackAndWhite";
                         });

// The marker has a lower half in the person's colour and an upper half in the computer's. The
// second part calls DrawClockPanel alone, which must repaint both halves without rebuilding the
// board.
TEST_F(BoardDrawingTest, SideMarkerHalvesSwapWithTheHumansColour) {
    BuildBoardScreen(StartingBoard(+1), +1);
    EXPECT_EQ(display.PixelAt(layout::kMarkerLowerSeed.x, layout::kMarkerLowerSeed.y), 3);
    EXPECT_EQ(display.PixelAt(layout::kMarkerUpperSeed.x, layout::kMarkerUpperSeed.y), 0);
    // A point to the right of the board, which ends at x = 240; it must have the light square
    // colour before and after the swap.
    EXPECT_EQ(display.PixelAt(300, 170), screen.Colours().lightSquareColour);

    screen.DrawClockPanel(-1);
    EXPECT_EQ(display.PixelAt(layout::kMarkerLowerSeed.x, layout::kMarkerLowerSeed.y), 0);
    EXPECT_EQ(display.PixelAt(layout::kMarkerUpperSeed.x, layout::kMarkerUpperSeed.y), 3);
    EXPECT_EQ(display.PixelAt(300, 170), screen.Colours().lightSquareColour);
}

// Writes two clock texts in columns 34 to 38 and expects blanks from 32 to 40 in both rows after
// the panel is redrawn.
TEST_F(BoardDrawingTest, ClockPanelEraseCoversBothClocks) {
    BuildBoardScreen(StartingBoard(+1), +1);
    display.PrintAt(22, 34, "01:23");
    display.PrintAt(23, 34, "00:07");
    screen.DrawClockPanel(+1);
    for (int column = 32; column <= 40; ++column) {
        EXPECT_EQ(display.CharacterAt(22, column), ' ');
        EXPECT_EQ(display.CharacterAt(23, column), ' ');
    }
}

TEST_F(BoardDrawingTest, ThinkingFigureIsErasedWithoutATrace) {
    BuildBoardScreen(StartingBoard(+1), +1);
    const Frame before = display.Render();

    // The colour passed in is the one expected for each changed pixel below, 3 on the colour
    // display.
    screen.DrawThinkingFigure(screen.Colours().whitePieceColour);
    const Frame drawn = display.Render();
    int changed = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            // Frames are stored row by row; the cast comes before the multiplication so that the
            // index is computed unsigned.
            const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
            if (drawn.rgb[i] == before.rgb[i]) continue;
            ++changed;
            EXPECT_EQ(display.PixelAt(x, y), 3);
            EXPECT_TRUE(x >= 256 && x <= 302 && y >= 76 && y <= 120) << x << "," << y;
        }
    }
    // The checks in the loop apply only to pixels that changed, so without this a figure that drew
    // nothing would pass.
    EXPECT_GT(changed, 100);

    // Erasing means drawing the same figure again in colour 0, which only works while the area
    // behind it has that colour.
    screen.DrawThinkingFigure(0);
    EXPECT_EQ(display.Render().rgb, before.rgb);
}

TEST_F(BoardDrawingTest, LabelCornersAreRestoredExactly) {
    Board board = StartingBoard(+1);
    BuildBoardScreen(board, +1);
    // The legend has to be on the screen before the reference frame is taken, so that it is part
    // of what must come back.
    screen.ShowCurrentLegendPage();
    const Frame before = display.Render();

    screen.ToggleCoordinates();
    EXPECT_EQ(display.CharacterAt(1, 30), '8');
    EXPECT_EQ(display.CharacterAt(22, 30), '1');
    EXPECT_NE(display.Render().rgb, before.rgb);

    // The second toggle must bring back the pixels that the labels covered, not just blank the
    // cells.
    screen.ToggleCoordinates();
    EXPECT_EQ(display.Render().rgb, before.rgb);
}

}  // namespace
}  // namespace darv
