#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "rules/board.h"
#include "rules/generators.h"

namespace darv {

// The squares a generator visits, as one set, for scans that only count the visits or ask
// whether a square is among them. A set holds playing squares as 64 bits in scan order, bit
// (file - 1) * 8 + (row - 1), so that its lowest bit comes first in ScanBoard's order too.
using SquareSet = std::uint64_t;

namespace target_detail {
constexpr std::array<std::int8_t, 100> MakeBitsOfSquares() {
    std::array<std::int8_t, 100> bits{};
    for (int square = 0; square < 100; ++square) {
        bits[square] = static_cast<std::int8_t>((FileOf(square) - 1) * 8 + RowOf(square) - 1);
    }
    return bits;
}
inline constexpr auto kBitsOfSquares = MakeBitsOfSquares();
}  // namespace target_detail

// A table, since the search turns squares into bits in its innermost loops.
constexpr int BitOf(SquareIndex square) {
    return target_detail::kBitsOfSquares[square];
}
constexpr SquareIndex SquareOfBit(int bit) {
    return SquareAt(bit % 8 + 1, bit / 8 + 1);
}
constexpr SquareSet SetOf(SquareIndex square) {
    return SquareSet{1} << BitOf(square);
}
// Counted by halves, quarters and bytes: the baseline x86-64 the packages are built for has no
// population-count instruction, and the library call that std::popcount becomes there costs
// more than the count.
constexpr int CountSquares(SquareSet set) {
    set = set - ((set >> 1) & 0x5555555555555555u);
    set = (set & 0x3333333333333333u) + ((set >> 2) & 0x3333333333333333u);
    set = (set + (set >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((set * 0x0101010101010101u) >> 56);
}

// Where the pieces stand, kept beside the board by whoever changes it.
struct BoardSets {
    SquareSet human = 0;
    SquareSet computer = 0;
    SquareSet humanKings = 0;

    // The square now holds `code`.
    void Put(SquareIndex square, PieceCode code) {
        const SquareSet bit = SetOf(square);
        human &= ~bit;
        computer &= ~bit;
        humanKings &= ~bit;
        if (IsHumanPiece(code)) human |= bit;
        if (IsComputerPiece(code)) computer |= bit;
        if (code == piece::kKing) humanKings |= bit;
    }
    SquareSet Occupied() const { return human | computer; }
};

inline BoardSets SetsOf(const Board& board) {
    BoardSets sets;
    ScanBoard([&](SquareIndex square) {
        sets.Put(square, board[square]);
        return false;
    });
    return sets;
}

namespace target_detail {

struct Direction {
    int dFile;
    int dRow;
};
// The four lines of a rook, then the four of a bishop.
inline constexpr Direction kLines[8] = {{1, 0}, {-1, 0},  {0, 1},  {0, -1},
                                        {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

// rays[line][bit]: the squares beyond the square along the line, to the edge of the board.
constexpr std::array<std::array<SquareSet, 64>, 8> MakeRays() {
    std::array<std::array<SquareSet, 64>, 8> rays{};
    for (int line = 0; line < 8; ++line) {
        for (int bit = 0; bit < 64; ++bit) {
            int file = bit / 8 + 1 + kLines[line].dFile;
            int row = bit % 8 + 1 + kLines[line].dRow;
            for (; IsPlayingSquare(row, file);
                 file += kLines[line].dFile, row += kLines[line].dRow) {
                rays[line][bit] |= SetOf(SquareAt(row, file));
            }
        }
    }
    return rays;
}
inline constexpr auto kRays = MakeRays();

// A line runs towards higher bits when it goes up a file, or up a row on the same file.
constexpr bool RunsUp(int line) {
    return kLines[line].dFile > 0 || (kLines[line].dFile == 0 && kLines[line].dRow > 0);
}

template <std::size_t count>
constexpr std::array<SquareSet, 64> MakeLeaps(const Direction (&leaps)[count]) {
    std::array<SquareSet, 64> sets{};
    for (int bit = 0; bit < 64; ++bit) {
        for (const Direction& leap : leaps) {
            const int file = bit / 8 + 1 + leap.dFile;
            const int row = bit % 8 + 1 + leap.dRow;
            if (IsPlayingSquare(row, file)) sets[bit] |= SetOf(SquareAt(row, file));
        }
    }
    return sets;
}
inline constexpr Direction kKnightLeaps[8] = {{2, 1},  {2, -1},  {-2, -1}, {-2, 1},
                                              {-1, 2}, {-1, -2}, {1, -2},  {1, 2}};
inline constexpr Direction kKingLeaps[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                            {0, 1},   {1, -1}, {1, 0},  {1, 1}};
inline constexpr auto kKnightSets = MakeLeaps(kKnightLeaps);
inline constexpr auto kKingSets = MakeLeaps(kKingLeaps);

// The squares along the line up to and including the first occupied one.
inline SquareSet LineReach(int line, int bit, SquareSet occupied) {
    const SquareSet ray = kRays[line][bit];
    const SquareSet blockers = ray & occupied;
    if (blockers == 0) return ray;
    const int first = RunsUp(line) ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
    return ray ^ kRays[line][first];
}

inline SquareSet LinesReach(int firstLine, int lastLine, int bit, SquareSet occupied) {
    SquareSet reach = 0;
    for (int line = firstLine; line <= lastLine; ++line) reach |= LineReach(line, bit, occupied);
    return reach;
}

}  // namespace target_detail

// What the generator of the piece `code` (of `side`) on `square` looks at: every square whose
// content can change its targets. `targets` is the set it visits, each square once.
struct PieceReach {
    SquareSet reach = 0;
    SquareSet targets = 0;
};

template <Side side>
inline PieceReach ReachOf(const Board& board, const BoardSets& sets, SquareIndex square,
                          PieceCode code) {
    using namespace target_detail;
    const int bit = BitOf(square);
    const SquareSet own = side == Side::Human ? sets.human : sets.computer;
    PieceReach result;
    switch (side == Side::Human ? code : static_cast<PieceCode>(-code)) {
        case piece::kPawn: {
            // Forward steps towards the other side's end, the double step from the first two
            // rows, captures on the two diagonals in front: the generator's tests, square by
            // square.
            constexpr int ahead = side == Side::Human ? 10 : -10;
            const SquareIndex oneAhead = square + ahead;
            const bool firstRows = side == Side::Human ? RowOf(square) <= 2 : RowOf(square) >= 7;
            // On the last row the pawn faces the frame and visits nothing.
            if (board[oneAhead] == piece::kBorder) return result;
            for (SquareIndex looked : {oneAhead, oneAhead + ahead, oneAhead + 1, oneAhead - 1}) {
                if (board[looked] != piece::kBorder) result.reach |= SetOf(looked);
            }
            if (board[oneAhead] == piece::kEmpty) {
                result.targets |= SetOf(oneAhead);
                if (firstRows && board[oneAhead + ahead] == piece::kEmpty) {
                    result.targets |= SetOf(oneAhead + ahead);
                }
            }
            for (SquareIndex capture : {oneAhead + 1, oneAhead - 1}) {
                if (generator_detail::IsOpponent<side>(board[capture])) {
                    result.targets |= SetOf(capture);
                }
            }
            return result;
        }
        case piece::kKnight:
            result.reach = kKnightSets[bit];
            break;
        case piece::kBishop:
            result.reach = LinesReach(4, 7, bit, sets.Occupied());
            break;
        case piece::kRook:
            result.reach = LinesReach(0, 3, bit, sets.Occupied());
            break;
        case piece::kQueen:
            result.reach = LinesReach(0, 7, bit, sets.Occupied());
            break;
        case piece::kKing:
            result.reach = kKingSets[bit];
            break;
        default:
            return result;
    }
    result.targets = result.reach & ~own;
    return result;
}

}  // namespace darv
