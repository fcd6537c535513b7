#pragma once

#include "platform/adapter/adapter.h"

namespace darv {

// Where everything stands on the game screen: text rows and columns count
// from 1 on the 40 x 25 grid, pixels from (0,0) at the top left.
namespace layout {

// The board: 8 x 8 squares of 30 x 24 pixels including the grid line on
// their left and top, so the grid spans x 0..240 and y 0..192.
inline constexpr int kSquareWidthPx = 30;
inline constexpr int kSquareHeightPx = 24;
inline constexpr int kBoardWidthPx = 8 * kSquareWidthPx;
inline constexpr int kBoardHeightPx = 8 * kSquareHeightPx;

// A piece outline starts at the bottom left of its base, one pixel above the
// grid line below.
inline constexpr int kAnchorDxPx = 6;
inline constexpr int kAnchorDyPx = 22;

// Row labels: column 30 of rows 1, 4, ..., 22 (the top-right corner of the
// file-8 squares); file labels on row 25.
inline constexpr int kRowLabelColumn = 30;

// CHECK field: row 1, cleared from column 32, the word from column 33.
inline constexpr int kCheckRow = 1;
inline constexpr int kCheckFieldColumn = 32;
inline constexpr int kCheckWordColumn = 33;

// Message panel: rows 8..19 from column 32, nine characters wide.
inline constexpr int kPanelColumn = 32;
inline constexpr int kPanelFirstRow = 8;
inline constexpr int kPanelLastRow = 19;
inline constexpr int kSwitchStateRow = 17;

// Clock panel: the computer's clock on row 22, the human's on row 23, the
// digits from column 34.
inline constexpr int kComputerClockRow = 22;
inline constexpr int kHumanClockRow = 23;
inline constexpr int kClockColumn = 34;
inline constexpr Point kClockPanelTopLeft{244, 164};
inline constexpr Point kClockPanelBottomRight{312, 188};
// Seeds inside the two halves of the side marker.
inline constexpr Point kMarkerUpperSeed{250, 170};
inline constexpr Point kMarkerLowerSeed{250, 178};

// End message over the middle of the board.
inline constexpr int kEndMessageRow = 12;
inline constexpr int kEndMessageColumn = 11;

// Legend line.
inline constexpr int kLegendRow = 25;
inline constexpr int kLegendColumn = 1;

// Thinking figure: its head is a circle around this point.
inline constexpr Point kThinkingHeadCentre{274, 82};
inline constexpr int kThinkingHeadRadius = 6;

// The two corner pictures kept for the row labels: 9 x 9 pixels at x 232,
// the dark one from the top of row 8, the light one from the top of row 7.
inline constexpr int kLabelCornerX = 232;
inline constexpr int kLabelCornerSize = 9;
inline constexpr int kDarkCornerY = 0;
inline constexpr int kLightCornerY = 24;

}  // namespace layout

// The top-left grid corner of the square at (row, file), both 1..8, with row 1
// drawn at the bottom.
constexpr Point SquarePosition(int row, int file) {
    return {layout::kSquareWidthPx * file - layout::kSquareWidthPx,
            (8 - row) * layout::kSquareHeightPx};
}

// A square is dark when file + row is even: the bottom-left square is always
// dark, whichever colour the person plays.
constexpr bool IsDarkSquare(int row, int file) {
    return (row + file) % 2 == 0;
}

}  // namespace darv
