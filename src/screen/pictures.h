#pragma once

#include <array>
#include <string_view>

#include "rules/board.h"

namespace darv {

// The drawing strings of the game screen, stored exactly as the program has
// always run them.
namespace pictures {

// Pen to the piece anchor of a square without drawing: the file string
// followed by the row string, as "BM6," + "190;". Indexed 1..8.
// clang-format off
inline constexpr std::array<std::string_view, 9> fileMoveStrings = {
    "", "BM6,", "BM36,", "BM66,", "BM96,", "BM126,", "BM156,", "BM186,", "BM216,"};
inline constexpr std::array<std::string_view, 9> rowMoveStrings = {
    "", "190;", "166;", "142;", "118;", "94;", "70;", "46;", "22;"};
// clang-format on

// Closed piece outlines, each from the anchor at the bottom left of its base.
inline constexpr std::string_view kPawn = "U4R4U4L2U2R2U2R2U2R2D2R2D2R2D2L2D4R4D4L14";
inline constexpr std::string_view kKnight = "U4R4U2R4U4L6U2R2E4R2U2R2D2R2D10R2D6L16";
inline constexpr std::string_view kBishop = "U2R4H4U4E8F8D4G4R4D2NL16";
inline constexpr std::string_view kRook = "U4R4U8L2U4R4D2R4U2R4D4L2D8R4D4L16";
inline constexpr std::string_view kQueen = "BR2U2E4U4L2U2R2U4L2U2F4R2E4D2L2D4R2D2L2D4F4D2L14";
inline constexpr std::string_view kKing = "U2E4U2R2U4L4U2R4U4R4D4R4D2L4D4R2D2F4D2L16";

// The cross in the bishop's body, drawn from its centre in the square's colour.
inline constexpr std::string_view kBishopMark = "NU3ND3R1NU3ND3NL5NR4";

// The top edge with the inner verticals hanging from it, the right edge with
// the inner horizontals, then the bottom and left edges.
inline constexpr std::string_view kGrid =
    "BM0,0;R30ND192R30ND192R30ND192R30ND192R30ND192R30ND192R30ND192R30D24NL240D24NL240"
    "D24NL240D24NL240D24NL240D24NL240D24NL240D24L240U192";

// An 8 x 16 frame beside the two clocks, divided in the middle.
inline constexpr std::string_view kSideMarker = "BM248,168;R8D16L8U8NR8U8";

// A person seated on a chair, hand to chin, above a floor line; its head is a
// circle drawn apart.
inline constexpr std::string_view thinkingFigure =
    "BM266,88;ND4R1ND4R3ND4R1D4L5R2ND8R1D8NE12R1E12H2F4ND14R1D14L14ND12L1D12L4BD3NL8NR34BU3BR8"
    "NU8R1U8R14ND8R1ND8U22L1D22";

// The outline of a piece by the magnitude of its code; empty for any other.
constexpr std::string_view PieceOutline(int magnitude) {
    switch (magnitude) {
        case piece::kPawn:
            return kPawn;
        case piece::kKnight:
            return kKnight;
        case piece::kBishop:
            return kBishop;
        case piece::kRook:
            return kRook;
        case piece::kQueen:
            return kQueen;
        case piece::kKing:
            return kKing;
        default:
            return {};
    }
}

}  // namespace pictures
}  // namespace darv
