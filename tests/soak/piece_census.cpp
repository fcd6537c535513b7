/*
 * Counts the pieces of each side on a board and names the first thing that play from the starting
 * position could not have produced. ImpossibleInPlay walks the squares, fills one SideCount for
 * each sign of the piece code, and hands both to SideFault. A nullopt means only that these counts
 * found nothing, not that the position can be reached.
 */
#include "piece_census.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace darv {
namespace {

struct SideCount {
    int pawns = 0, knights = 0, bishops = 0, rooks = 0, queens = 0, kings = 0;
    int Pieces() const { return pawns + knights + bishops + rooks + queens + kings; }
    // The pieces beyond the starting set, each of which a pawn became.
    int Promoted() const {
        // Each kind is cut off at zero so that captured pieces cannot hide promoted ones: no
        // knights and two queens still gives 1. A promoted piece that fills the place of a
        // captured one is not seen, so this is a lower bound.
        return std::max(0, knights - 2) + std::max(0, bishops - 2) + std::max(0, rooks - 2) +
               std::max(0, queens - 1);
    }
};

void Count(SideCount& side, PieceCode magnitude) {
    switch (magnitude) {
        case piece::kPawn:
            ++side.pawns;
            break;
        case piece::kKnight:
            ++side.knights;
            break;
        case piece::kBishop:
            ++side.bishops;
            break;
        case piece::kRook:
            ++side.rooks;
            break;
        case piece::kQueen:
            ++side.queens;
            break;
        case piece::kKing:
            ++side.kings;
            break;
        default:
            break;
    }
}

std::optional<std::string> SideFault(const SideCount& side, const std::string& name) {
    if (side.kings != 1) return name + " has " + std::to_string(side.kings) + " kings";
    if (side.Pieces() > 16) return name + " has " + std::to_string(side.Pieces()) + " pieces";
    if (side.pawns > 8) return name + " has " + std::to_string(side.pawns) + " pawns";
    // Two queens and 7 pawns make 1 + 7 = 8 and pass; with 8 pawns the sum is 9, and no pawn is
    // left that could have become the second queen.
    if (side.pawns + side.Promoted() > 8) return name + " has more promoted pieces than pawns gone";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ImpossibleInPlay(const Board& board) {
    SideCount positive;
    SideCount negative;
    for (int row = 1; row <= 8; ++row) {
        for (int file = 1; file <= 8; ++file) {
            const PieceCode code = board.At(row, file);
            if (code == piece::kEmpty) continue;
            const PieceCode magnitude = static_cast<PieceCode>(std::abs(code));
            if (magnitude == piece::kPawn && (row == 1 || row == 8)) {
                return "a pawn on row " + std::to_string(row);
            }
            // The sign of the code tells the side, the magnitude the kind of piece.
            Count(code > 0 ? positive : negative, magnitude);
        }
    }
    if (auto fault = SideFault(positive, "the side at the bottom")) return fault;
    return SideFault(negative, "the side at the top");
}

}  // namespace darv
