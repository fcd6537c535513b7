// The square sets and the look outwards from a king must agree with the generators on every
// board, set-up boards with pawns on the end rows and several kings included.
#include "rules/target_sets.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "rules/attacks.h"
#include "rules/generators.h"
#include "rules/position.h"

namespace darv {
namespace {

// Only the person's codes are listed; Next negates about half of them for the computer. The count
// of six is repeated in the draw there, so a new entry needs both changed.
constexpr PieceCode kCodes[] = {piece::kPawn, piece::kKnight, piece::kBishop,
                                piece::kRook, piece::kQueen,  piece::kKing};

// Boards of a random number of random pieces, the same on every run.
class RandomBoards {
public:
    // Between 0 and 39 pieces are placed, and a later one may overwrite an earlier one on the same
    // square. Nothing limits kings or keeps pawns off the end rows, so the sets are tested beyond
    // positions a game can reach.
    Board Next() {
        Board board = EmptyBoard();
        const int pieces = static_cast<int>(Draw() % 40);
        for (int i = 0; i < pieces; ++i) {
            const SquareIndex square =
                SquareAt(static_cast<int>(Draw() % 8) + 1, static_cast<int>(Draw() % 8) + 1);
            const PieceCode code = kCodes[Draw() % 6];
            board[square] = Draw() % 2 == 0 ? code : static_cast<PieceCode>(-code);
        }
        return board;
    }

private:
    // Unsigned overflow wraps, which serves as the modulus of this linear generator. The lowest
    // bit of the state merely alternates, since multiplier and increment are odd; without the
    // shift, draws taken modulo 2 would follow that pattern.
    std::uint32_t Draw() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    std::uint32_t state_ = 12345;
};

template <Side side>
SquareSet GeneratedTargets(const Board& board, SquareIndex square) {
    SquareSet targets = 0;
    int visits = 0;
    GeneratePieceMoves<side>(board, square, [&](SquareIndex target) {
        targets |= SetOf(target);
        ++visits;
    });
    // A set swallows duplicates, so the visits are counted separately: two visits to one square
    // give 2 against a set of 1.
    EXPECT_EQ(visits, CountSquares(targets)) << "a square visited twice";
    return targets;
}

// Slow reference for the attack test: it runs the generator of each piece of the attacking side
// until one reaches the square. It is asked only about squares held by the other side, where a
// pawn's diagonal capture is generated and its forward step is not.
template <Side attacker>
bool GeneratorsReach(const Board& board, SquareIndex square) {
    return ScanBoard([&](SquareIndex origin) {
        if (!generator_detail::IsOwn<attacker>(board[origin])) return false;
        bool hit = false;
        GeneratePieceMoves<attacker>(board, origin, [&](SquareIndex t) { hit |= t == square; });
        return hit;
    });
}

TEST(TargetSets, AgreeWithTheGeneratorsOnRandomBoards) {
    RandomBoards boards;
    for (int n = 0; n < 3000; ++n) {
        const Board board = boards.Next();
        const BoardSets sets = SetsOf(board);
        ScanBoard([&](SquareIndex square) {
            const PieceCode code = board[square];
            if (IsHumanPiece(code)) {
                const PieceReach reach = ReachOf<Side::Human>(board, sets, square, code);
                EXPECT_EQ(reach.targets, GeneratedTargets<Side::Human>(board, square));
                EXPECT_EQ(SideAttacksSquare<Side::Computer>(board, square),
                          GeneratorsReach<Side::Computer>(board, square));
            } else if (IsComputerPiece(code)) {
                const PieceReach reach = ReachOf<Side::Computer>(board, sets, square, code);
                EXPECT_EQ(reach.targets, GeneratedTargets<Side::Computer>(board, square));
                EXPECT_EQ(SideAttacksSquare<Side::Human>(board, square),
                          GeneratorsReach<Side::Human>(board, square));
            }
            // Stops the scan at the first bad square instead of flooding the log; the check after
            // it adds the board number, which finds the board again as the sequence is fixed.
            return ::testing::Test::HasFailure();
        });
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "board number " << n;
            return;
        }
    }
}

// The search reuses a piece's targets while no square of its reach changes: a square outside
// the reach, whatever it holds, must leave the targets as they are.
TEST(TargetSets, NothingOutsideTheReachChangesTheTargets) {
    RandomBoards boards;
    // Far fewer boards than above, since each piece is tried against up to 63 other squares with
    // three contents each.
    for (int n = 0; n < 60; ++n) {
        const Board board = boards.Next();
        const BoardSets sets = SetsOf(board);
        ScanBoard([&](SquareIndex square) {
            const PieceCode code = board[square];
            if (code == piece::kEmpty) return false;
            const auto reachOf = [&](const Board& b, const BoardSets& s) {
                return IsHumanPiece(code) ? ReachOf<Side::Human>(b, s, square, code)
                                          : ReachOf<Side::Computer>(b, s, square, code);
            };
            const PieceReach reach = reachOf(board, sets);
            ScanBoard([&](SquareIndex other) {
                // The reach may be wider than the targets: an empty diagonal square of a pawn is
                // no target yet, but a foreign piece put there would make it one. Squares inside
                // the reach are therefore left out, as is the piece's own square.
                if (other == square || (reach.reach & SetOf(other)) != 0) return false;
                // Empty, a person's pawn and a computer's pawn stand for the three things a square
                // can be to a moving piece: free, own or foreign.
                for (PieceCode put : {piece::kEmpty, piece::kPawn, static_cast<PieceCode>(-2)}) {
                    Board changed = board;
                    changed[other] = put;
                    // The sets are rebuilt from the changed board, because ReachOf takes both and
                    // they must describe the same position.
                    EXPECT_EQ(reachOf(changed, SetsOf(changed)).targets, reach.targets)
                        << "board " << n << ", piece on " << square << ", square " << other;
                }
                return ::testing::Test::HasFailure();
            });
            return ::testing::Test::HasFailure();
        });
        if (::testing::Test::HasFailure()) return;
    }
}

// Bit 0 is row 1 of file 1, bit 1 is row 2 of file 1, and bit 8 is row 1 of file 2. The callback
// returns false so that the scan covers the whole board, and the mapping is checked in both
// directions.
TEST(TargetSets, BitsRunInScanOrder) {
    int bit = 0;
    ScanBoard([&](SquareIndex square) {
        EXPECT_EQ(BitOf(square), bit);
        EXPECT_EQ(SquareOfBit(bit), square);
        ++bit;
        return false;
    });
    EXPECT_EQ(CountSquares(~SquareSet{0}), 64);
    EXPECT_EQ(CountSquares(0), 0);
}

}  // namespace
}  // namespace darv
